// How far the heap reaches. DOS gives the program the largest memory block there is; a heap
// past the data segment's 64 KiB needs that segment's limit raised to 4 GiB first (flat
// data: the compiler's pointers are 32-bit offsets), which a processor running DOS as a
// virtual 8086 task (under a memory manager such as EMM386) does not allow. There the heap
// ends with the data segment, as on a block that holds no more than the segment.
#pragma once

#include <cstdint>

namespace dos {

struct HeapReach {
  bool Flat = false;            // raise the data segment's limit before the heap is used
  std::uint32_t End = 0x10000;  // the heap's end, as an offset from the data segment's start
};

// `machineStatus` as SMSW gives it (bit 0: protected or virtual 8086 mode), the data
// segment and the paragraph past the program's memory block (the PSP's word at 2).
HeapReach PlanHeapReach(std::uint16_t machineStatus, std::uint16_t dataSegment,
                        std::uint16_t blockEnd);

}  // namespace dos
