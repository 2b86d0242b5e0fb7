/*
 * Works out the heap's end from plain numbers, touching no hardware itself; OpenHeap acts on the
 * result.
 */
#include "dos/HeapReach.h"

namespace dos {

HeapReach PlanHeapReach(std::uint16_t machineStatus, std::uint16_t dataSegment,
                        std::uint16_t blockEnd) {
  constexpr std::uint32_t Segment = 0x10000;
  // Segments count 16-byte paragraphs: 0x2000 to 0x9000 gives 0x70000 bytes.
  const std::uint32_t block =
      blockEnd > dataSegment ? static_cast<std::uint32_t>(blockEnd - dataSegment) * 16u : 0u;
  const bool virtual8086 = (machineStatus & 1u) != 0;
  if (!virtual8086 && block > Segment) return {.Flat = true, .End = block};
  return {.Flat = false, .End = block < Segment ? block : Segment};
}

}  // namespace dos
