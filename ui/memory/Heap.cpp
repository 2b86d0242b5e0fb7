// Blocks of up to 512 bytes come from free lists by size (in 16-byte steps), carved from
// 64 KiB slabs that the host gives and that are kept for the program's life: a menu holds
// three blocks an item, which the host's allocator takes and gives back several times slower.
// A sanitizer build takes every block from the host, so that its checks see each one; so does
// the DOS runtime, whose heap (a few hundred kilobytes at most) is its own allocator's.
#include "ui/memory/Heap.h"

#include <array>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(ORLAN_DOS)
#define ORLAN_HOST_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORLAN_HOST_BLOCKS 1
#endif
#endif

namespace ui {
namespace {

std::size_t budget = DefaultHeapBudget;
std::size_t inUse = 0;
std::size_t failCountdown = 0;

std::size_t Charged(std::size_t bytes) {
  return (bytes + 15u) / 16u * 16u + 16u;
}

#ifdef ORLAN_HOST_BLOCKS
void* TakeBlock(std::size_t bytes) {
  return std::malloc(bytes == 0 ? 1 : bytes);
}
void GiveBlock(void* block, std::size_t) {
  std::free(block);
}
#else
constexpr std::size_t BlockStep = 16;
constexpr std::size_t LargestPooled = 512;
constexpr std::size_t SlabSize = 64 * 1024;

struct FreeBlock {
  FreeBlock* Next;
};
// A slab starts with the link to the one before, so that every slab stays reachable.
struct alignas(16) Slab {
  Slab* Previous;
};

std::array<FreeBlock*, LargestPooled / BlockStep> freeBlocks{};
Slab* slabs = nullptr;
std::size_t slabUsed = SlabSize;

std::size_t SizeClass(std::size_t bytes) {
  return bytes == 0 ? 0 : (bytes - 1) / BlockStep;
}

void* TakeBlock(std::size_t bytes) {
  if (bytes > LargestPooled) return std::malloc(bytes);
  const std::size_t size = SizeClass(bytes);
  if (FreeBlock* block = freeBlocks[size]) {
    freeBlocks[size] = block->Next;
    return block;
  }
  const std::size_t length = (size + 1) * BlockStep;
  if (slabUsed + length > SlabSize) {
    auto* slab = static_cast<Slab*>(std::malloc(SlabSize));
    if (slab == nullptr) return nullptr;
    slab->Previous = slabs;
    slabs = slab;
    slabUsed = sizeof(Slab);
  }
  void* block = reinterpret_cast<char*>(slabs) + slabUsed;
  slabUsed += length;
  return block;
}

void GiveBlock(void* block, std::size_t bytes) {
  if (bytes > LargestPooled) {
    std::free(block);
    return;
  }
  auto* free = static_cast<FreeBlock*>(block);
  free->Next = freeBlocks[SizeClass(bytes)];
  freeBlocks[SizeClass(bytes)] = free;
}
#endif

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
  void* block = TakeBlock(bytes);
  if (block == nullptr) return nullptr;
  inUse += Charged(bytes);
  return block;
}

void HeapRelease(void* block, std::size_t bytes) {
  if (block == nullptr) return;
  GiveBlock(block, bytes);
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
  if (!AllocateUncleared(size)) return false;
  std::memset(data_, 0, size_);
  return true;
}

bool HeapBuffer::AllocateUncleared(std::size_t size) {
  Release();
  void* block = HeapAllocate(size);
  if (block == nullptr) return false;
  data_ = static_cast<std::uint8_t*>(block);
  size_ = size;
  return true;
}

void HeapBuffer::ReleaseHeld() {
  HeapRelease(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace ui
