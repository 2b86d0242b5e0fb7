/*
 * Wraps the processor's real-mode instructions, from software interrupts to port access, in
 * functions the rest of the program can call. A service loads the registers from a Registers
 * object, runs the interrupt and stores the results in the same object. Services and waits end in
 * KeepDataFlat, which calls OpenFlatData again once a first call has set dataFlat. The far-memory
 * functions borrow FS, ES or DS for the other segment.
 */
#include "dos/RealMode.h"

namespace dos {
namespace {

std::uint16_t programSegment = 0;
bool dataFlat = false;

// A service, or a resident program run from an interrupt meanwhile (a disk cache moving
// extended memory through the BIOS), may switch modes and leave the limits at 64 KiB: they
// are raised again after each service and each wait.
void KeepDataFlat() {
  if (dataFlat) OpenFlatData();
}

}  // namespace

// The values in r are replaced by what the service returns, so a caller sets Ax again before
// reusing it. Carry is captured straight after the interrupt, before KeepDataFlat can change the
// flags. ESI counts as lost, since Registers has no field for it.
#define ORLAN_SERVICE(Name, Number)                                                             \
  void Name(Registers& r) {                                                                     \
    asm volatile("int $" #Number                                                                \
                 : "+a"(r.Ax), "+b"(r.Bx), "+c"(r.Cx), "+d"(r.Dx), "+D"(r.Di), "=@ccc"(r.Carry) \
                 :                                                                              \
                 : "memory", "esi");                                                            \
    KeepDataFlat();                                                                             \
  }
ORLAN_SERVICE(CallDos, 0x21)
ORLAN_SERVICE(CallVideo, 0x10)
ORLAN_SERVICE(CallKeyboard, 0x16)
ORLAN_SERVICE(CallMouse, 0x33)
ORLAN_SERVICE(CallSystem, 0x15)
#undef ORLAN_SERVICE

bool PeekKeyboard(std::uint8_t service, std::uint16_t& key) {
  std::uint16_t ax = static_cast<std::uint16_t>(service << 8);
  bool none;
  asm volatile("int $0x16" : "+a"(ax), "=@ccz"(none) : : "memory");
  KeepDataFlat();
  // Written even when no key waits; key then holds whatever the service left in AX, so only the
  // return value tells whether it counts.
  key = ax;
  return !none;
}

// FS is left holding the segment afterwards, while DS stays on the program's own data.
std::uint8_t PeekByte(std::uint16_t segment, std::uint16_t offset) {
  std::uint8_t value;
  asm volatile("movw %1, %%fs\n\tmovb %%fs:(%%bx), %0" : "=q"(value) : "r"(segment), "b"(offset));
  return value;
}

std::uint16_t PeekWord(std::uint16_t segment, std::uint16_t offset) {
  std::uint16_t value;
  asm volatile("movw %1, %%fs\n\tmovw %%fs:(%%bx), %0" : "=r"(value) : "r"(segment), "b"(offset));
  return value;
}

std::uint32_t PeekLong(std::uint16_t segment, std::uint16_t offset) {
  std::uint32_t value;
  asm volatile("movw %1, %%fs\n\tmovl %%fs:(%%bx), %0" : "=r"(value) : "r"(segment), "b"(offset));
  return value;
}

void CopyToSegment(std::uint16_t segment, std::uint16_t offset, const void* from,
                   std::uint16_t bytes) {
  // Widened to 32 bits, the offset does not wrap: 32 bytes at 0xFFF0 run on to 0x1000F, which
  // needs the raised limit. A count of zero copies nothing.
  std::uint32_t target = offset;
  std::uint32_t source = reinterpret_cast<std::uintptr_t>(from);
  std::uint32_t count = bytes;
  asm volatile("pushw %%es\n\tmovw %3, %%es\n\trep movsb (%%esi), %%es:(%%edi)\n\tpopw %%es"
               : "+D"(target), "+S"(source), "+c"(count)
               : "r"(segment)
               : "memory");
}

void CopyFromSegment(void* to, std::uint16_t segment, std::uint16_t offset, std::uint16_t bytes) {
  std::uint32_t target = reinterpret_cast<std::uintptr_t>(to);
  std::uint32_t source = offset;
  std::uint32_t count = bytes;
  // DS names the source only during the copy. The operands are all in registers, so nothing is
  // read from the data segment meanwhile, and ES must already be the data segment.
  asm volatile("pushw %%ds\n\tmovw %3, %%ds\n\trep movsb (%%esi), %%es:(%%edi)\n\tpopw %%ds"
               : "+D"(target), "+S"(source), "+c"(count)
               : "r"(segment)
               : "memory");
}

void WritePort(std::uint16_t port, std::uint8_t value) {
  asm volatile("outb %0, %1" : : "a"(value), "Nd"(port));
}

std::uint8_t ReadPort(std::uint16_t port) {
  std::uint8_t value;
  asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
  return value;
}

std::uint16_t DataSegment() {
  std::uint16_t segment;
  asm("movw %%ds, %0" : "=r"(segment));
  return segment;
}

std::uint16_t MachineStatus() {
  std::uint16_t status;
  asm volatile("smsw %0" : "=r"(status));
  return status;
}

void OpenFlatData() {
  // The null descriptor, then a data segment at base 0 with a 4 GiB limit (page granular).
  static const std::uint64_t table[2] = {0, 0x008F92000000FFFFull};
  struct [[gnu::packed]] TableRegister {
    std::uint16_t Limit;
    std::uint32_t Base;
  };
  // The processor wants a linear address: with DS 0x1234 and the table at offset 0x0100, the base
  // is 0x12440. The limit is the last valid byte, 15 for two descriptors.
  const TableRegister flat = {sizeof table - 1, static_cast<std::uint32_t>(DataSegment()) * 16u +
                                                    reinterpret_cast<std::uintptr_t>(table)};
  TableRegister found = {};
  // The machine's own table is put back after, as a memory manager may keep one. The flags
  // are kept in a register: the operands may be addressed from the stack pointer.
  asm volatile(
      "pushfl\n\t"
      "popl %%ecx\n\t"
      "cli\n\t"
      "sgdtl %0\n\t"
      "lgdtl %1\n\t"
      "movw %%ds, %%dx\n\t"
      "movw %%fs, %%si\n\t"
      "movw %%gs, %%di\n\t"
      "movl %%cr0, %%eax\n\t"
      "orb $1, %%al\n\t"
      "movl %%eax, %%cr0\n\t"
      "jmp 1f\n"
      "1:\n\t"
      "movw $8, %%bx\n\t"
      "movw %%bx, %%ds\n\t"
      "movw %%bx, %%es\n\t"
      "movw %%bx, %%fs\n\t"
      "movw %%bx, %%gs\n\t"
      "andb $0xFE, %%al\n\t"
      "movl %%eax, %%cr0\n\t"
      "jmp 2f\n"
      "2:\n\t"
      "movw %%dx, %%ds\n\t"
      "movw %%dx, %%es\n\t"
      "movw %%si, %%fs\n\t"
      "movw %%di, %%gs\n\t"
      "lgdtl %0\n\t"
      "pushl %%ecx\n\t"
      "popfl"
      : "+m"(found)
      : "m"(flat)
      : "eax", "ebx", "ecx", "edx", "esi", "edi", "memory", "cc");
  dataFlat = true;
}

void IdleUntilInterrupt() {
  // STI holds interrupts off for one more instruction, so one already pending wakes HLT instead of
  // slipping in before it.
  if ((MachineStatus() & 1) == 0) asm volatile("sti\n\thlt");
  KeepDataFlat();
}

// Zero until SetProgramSegment has been called.
std::uint16_t ProgramSegment() {
  return programSegment;
}

void SetProgramSegment(std::uint16_t segment) {
  programSegment = segment;
}

}  // namespace dos
