#include "ui/memory/Heap.h"

#include <cstdlib>
#include <cstring>

namespace ui {
namespace {

std::size_t budget = DefaultHeapBudget;
std::size_t inUse = 0;
std::size_t failCountdown = 0;

std::size_t Charged(std::size_t bytes) {
  return (bytes + 15u) / 16u * 16u + 16u;
}

}  // namespace

void SetHeapBudget(std::size_t bytes) {
  budget = bytes;
}
void FailAllocationAfter(std::size_t n) {
  failCountdown = n;
}
std::size_t HeapInUse() {
  return inUse;
}
std::size_t HeapTotalFree() {
  return inUse >= budget ? 0 : budget - inUse;
}

std::size_t HeapLargestFree() {
  std::size_t free = HeapTotalFree();
  return free < 16u ? 0 : (free - 16u) / 16u * 16u;
}

void* HeapAllocate(std::size_t bytes) {
  if (failCountdown != 0 && --failCountdown == 0) return nullptr;
  if (Charged(bytes) > HeapTotalFree()) return nullptr;
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block == nullptr) return nullptr;
  inUse += Charged(bytes);
  return block;
}

void HeapRelease(void* block, std::size_t bytes) {
  if (block == nullptr) return;
  std::free(block);
  inUse -= Charged(bytes);
}

HeapBuffer& HeapBuffer::operator=(HeapBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

bool HeapBuffer::Allocate(std::size_t size) {
  Release();
  void* block = HeapAllocate(size);
  if (block == nullptr) return false;
  data_ = static_cast<std::uint8_t*>(block);
  size_ = size;
  std::memset(data_, 0, size_);
  return true;
}

void HeapBuffer::Release() {
  HeapRelease(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace ui
