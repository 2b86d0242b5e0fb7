// First fit over an address-ordered free list, with neighbours joined when freed and the top
// of the heap lowered when its last block goes: the runtime reads a menu once and then only
// opens and closes boxes, so the list stays short.
#include "dos/DosMemory.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "dos/HeapReach.h"
#include "dos/RealMode.h"

extern "C" char __heap_start[];

namespace dos {
namespace {

// Laid over a free block. Next reuses bytes that were the caller's, so a block in use keeps only
// Size, just in front of the pointer handed out.
struct FreeBlock {
  std::size_t Size;  // with the header
  FreeBlock* Next;
};

constexpr std::size_t Header = sizeof(std::size_t);
// Block sizes are multiples of this. With 32-bit pointers a FreeBlock takes 8 bytes, so even the
// smallest block can join the list when freed.
constexpr std::size_t Step = 8;

FreeBlock* freeList = nullptr;
char* top = nullptr;
char* heapEnd = nullptr;
FatalEnding fatalEnding = nullptr;

char* Top() {
  if (top == nullptr) top = __heap_start;
  return top;
}

void* TakeFromList(std::size_t size) {
  for (FreeBlock** link = &freeList; *link != nullptr; link = &(*link)->Next) {
    FreeBlock* block = *link;
    if (block->Size < size) continue;
    // A remainder under 16 bytes is not split off: 24 wanted from a block of 32 hands out all 32,
    // and Size stays 32 so that Give gets the whole block back.
    if (block->Size - size >= sizeof(FreeBlock) + Step) {
      auto* rest = reinterpret_cast<FreeBlock*>(reinterpret_cast<char*>(block) + size);
      rest->Size = block->Size - size;
      rest->Next = block->Next;
      *link = rest;
      block->Size = size;
    } else {
      *link = block->Next;
    }
    return reinterpret_cast<char*>(block) + Header;
  }
  return nullptr;
}

void* Take(std::size_t bytes) {
  // Refused before the rounding below, where a request near 4 GiB would wrap round to a small
  // size.
  if (bytes > static_cast<std::size_t>(heapEnd - __heap_start)) return nullptr;
  // Adds the header and rounds up: 10 bytes become (10 + 4 + 7) / 8 * 8 = 16.
  const std::size_t size = (bytes + Header + Step - 1) / Step * Step;
  if (void* block = TakeFromList(size)) return block;
  char* at = Top();
  if (size > static_cast<std::size_t>(heapEnd - at)) return nullptr;
  top = at + size;
  *reinterpret_cast<std::size_t*>(at) = size;
  return at + Header;
}

// Finds the block's place by address, since joining neighbours relies on the list's order. The
// pointer must come from Take: the size is read from the word before it.
void Give(void* pointer) {
  if (pointer == nullptr) return;
  auto* block = reinterpret_cast<FreeBlock*>(static_cast<char*>(pointer) - Header);
  FreeBlock** link = &freeList;
  FreeBlock* before = nullptr;
  while (*link != nullptr && *link < block) {
    before = *link;
    link = &(*link)->Next;
  }
  block->Next = *link;
  *link = block;
  // The block above is joined first, so that the one below then takes in both.
  if (block->Next != nullptr &&
      reinterpret_cast<char*>(block) + block->Size == reinterpret_cast<char*>(block->Next)) {
    block->Size += block->Next->Size;
    block->Next = block->Next->Next;
  }
  if (before != nullptr &&
      reinterpret_cast<char*>(before) + before->Size == reinterpret_cast<char*>(block)) {
    before->Size += block->Size;
    before->Next = block->Next;
    block = before;
  }
  // A free block that touches the top goes back to the gap above it, so FreeHeapBytes does not
  // count it twice.
  if (block->Next == nullptr && reinterpret_cast<char*>(block) + block->Size == Top()) {
    top = reinterpret_cast<char*>(block);
    if (before == block) {
      // `block` was joined to the one before: find the link that now points to it.
      link = &freeList;
      while (*link != block) link = &(*link)->Next;
    }
    *link = nullptr;
  }
}

}  // namespace

// The program segment must be set first, as the block's end is read from the PSP. The limit is
// raised before heapEnd lets blocks be placed past 64 KiB.
void OpenHeap() {
  const HeapReach reach =
      PlanHeapReach(MachineStatus(), DataSegment(), PeekWord(ProgramSegment(), 2));
  if (reach.Flat) OpenFlatData();
  heapEnd = reinterpret_cast<char*>(static_cast<std::uintptr_t>(reach.End));
}

void SetFatalEnding(FatalEnding ending) {
  fatalEnding = ending;
}

// With no ending set yet, as while static constructors run, the program stops without a message.
void EndFatally(const char* what) {
  if (fatalEnding != nullptr) fatalEnding(what);
  std::abort();
}

std::size_t FreeHeapBytes() {
  std::size_t bytes = static_cast<std::size_t>(heapEnd - Top());
  for (FreeBlock* block = freeList; block != nullptr; block = block->Next) bytes += block->Size;
  return bytes;
}

// Sizes include the header, so the largest request that fits is at least 4 bytes smaller.
std::size_t LargestFreeHeapBlock() {
  std::size_t largest = static_cast<std::size_t>(heapEnd - Top());
  for (FreeBlock* block = freeList; block != nullptr; block = block->Next) {
    if (block->Size > largest) largest = block->Size;
  }
  return largest;
}

}  // namespace dos

extern "C" {

void* malloc(std::size_t bytes) {
  return dos::Take(bytes);
}

void free(void* pointer) {
  dos::Give(pointer);
}

void abort() {
  // The ending has put the screen back and said why; nothing is left but to stop.
  asm volatile("movw $0x4C11, %%ax\n\tint $0x21" : : : "eax");
  __builtin_unreachable();
}

}  // extern "C"

void* operator new(std::size_t bytes) {
  void* block = dos::Take(bytes);
  if (block == nullptr) dos::EndFatally("not enough memory");
  return block;
}
void* operator new[](std::size_t bytes) {
  return operator new(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return dos::Take(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return dos::Take(bytes);
}
void operator delete(void* pointer) noexcept {
  dos::Give(pointer);
}
void operator delete[](void* pointer) noexcept {
  dos::Give(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
  dos::Give(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  dos::Give(pointer);
}
