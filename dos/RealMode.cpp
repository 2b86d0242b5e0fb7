#include "dos/RealMode.h"

namespace dos {
namespace {

std::uint16_t programSegment = 0;

}  // namespace

#define ORLAN_SERVICE(Name, Number)                                                             \
  void Name(Registers& r) {                                                                     \
    asm volatile("int $" #Number                                                                \
                 : "+a"(r.Ax), "+b"(r.Bx), "+c"(r.Cx), "+d"(r.Dx), "+D"(r.Di), "=@ccc"(r.Carry) \
                 :                                                                              \
                 : "memory", "esi");                                                            \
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
  key = ax;
  return !none;
}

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
  std::uint16_t source = Near(from);
  asm volatile("pushw %%es\n\tmovw %3, %%es\n\trep movsb\n\tpopw %%es"
               : "+D"(offset), "+S"(source), "+c"(bytes)
               : "r"(segment)
               : "memory");
}

void CopyFromSegment(void* to, std::uint16_t segment, std::uint16_t offset, std::uint16_t bytes) {
  std::uint16_t target = Near(to);
  asm volatile("pushw %%ds\n\tmovw %3, %%ds\n\trep movsb\n\tpopw %%ds"
               : "+D"(target), "+S"(offset), "+c"(bytes)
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

void IdleUntilInterrupt() {
  std::uint16_t status;
  asm volatile("smsw %0" : "=r"(status));
  if ((status & 1) == 0) asm volatile("sti\n\thlt");
}

std::uint16_t ProgramSegment() {
  return programSegment;
}

void SetProgramSegment(std::uint16_t segment) {
  programSegment = segment;
}

}  // namespace dos
