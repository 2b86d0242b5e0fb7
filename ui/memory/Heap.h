// The program's heap budget: every save area, menu record, string and buffer is taken
// from it, so that running out of memory is a normal, testable result (a null handle)
// rather than an exception. Blocks are charged in 16-byte paragraphs, as DOS counts them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace ui {

inline constexpr std::size_t DefaultHeapBudget = 16u * 1024u * 1024u;

// Sets the bytes the program may hold at once; what is already held stays charged.
void SetHeapBudget(std::size_t bytes);
// Makes the n-th allocation from now on fail (0 = none fails); later ones succeed again.
// Tests walk n upward to drive every out-of-memory path of an operation.
void FailAllocationAfter(std::size_t n);
// Total free bytes of the budget, and the largest block one request can get.
std::size_t HeapTotalFree();
std::size_t HeapLargestFree();
std::size_t HeapInUse();

// Raw blocks: null when the budget (or the host) cannot give `bytes`.
void* HeapAllocate(std::size_t bytes);
void HeapRelease(void* block, std::size_t bytes);

template <typename T>
struct HeapDeleter {
  void operator()(T* object) const {
    object->~T();
    HeapRelease(object, sizeof(T));
  }
};

// Owning handle for one record taken from the budget.
template <typename T>
using HeapPtr = std::unique_ptr<T, HeapDeleter<T>>;

template <typename T, typename... Args>
HeapPtr<T> HeapNew(Args&&... args) {
  void* block = HeapAllocate(sizeof(T));
  if (block == nullptr) return HeapPtr<T>();
  return HeapPtr<T>(new (block) T(std::forward<Args>(args)...));
}

// An owned run of bytes from the budget (save areas, string bodies, file buffers).
class HeapBuffer {
 public:
  HeapBuffer() = default;
  HeapBuffer(HeapBuffer&& other) noexcept { *this = std::move(other); }
  HeapBuffer& operator=(HeapBuffer&& other) noexcept;
  HeapBuffer(const HeapBuffer&) = delete;
  HeapBuffer& operator=(const HeapBuffer&) = delete;
  ~HeapBuffer() { Release(); }

  // Replaces the contents with `size` zero bytes; false (and empty) when memory is short.
  bool Allocate(std::size_t size);
  // The same without clearing the bytes, for a buffer that is written before it is read.
  bool AllocateUncleared(std::size_t size);
  void Release() {
    if (data_ != nullptr) ReleaseHeld();
  }

  std::uint8_t* Data() { return data_; }
  const std::uint8_t* Data() const { return data_; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return data_ == nullptr; }

 private:
  void ReleaseHeld();

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace ui
