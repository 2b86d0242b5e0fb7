// The machine as a real-mode program reaches it: software interrupts with their registers,
// memory outside the data segment through a segment register, and I/O ports. Everything
// else in this folder is built on these.
#pragma once

#include <cstdint>

namespace dos {

struct Registers {
  std::uint16_t Ax = 0, Bx = 0, Cx = 0, Dx = 0, Di = 0;
  bool Carry = false;  // set by the service on failure
};

// Offsets of data-segment objects, as DOS and BIOS services take them in DX, SI, DI: only
// for what lies in the segment's first 64 KiB (its data and stack, never the heap).
inline std::uint16_t Near(const void* pointer) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

void CallDos(Registers& r);       // INT 21h
void CallVideo(Registers& r);     // INT 10h
void CallKeyboard(Registers& r);  // INT 16h
// INT 16h with AH = `service` (01h, 11h): the key word waiting, if any, left in the queue.
bool PeekKeyboard(std::uint8_t service, std::uint16_t& key);
void CallMouse(Registers& r);   // INT 33h
void CallSystem(Registers& r);  // INT 15h

// Memory elsewhere, at a segment and offset; the data segment's side is any pointer, also
// past the segment's first 64 KiB.
std::uint8_t PeekByte(std::uint16_t segment, std::uint16_t offset);
std::uint16_t PeekWord(std::uint16_t segment, std::uint16_t offset);
std::uint32_t PeekLong(std::uint16_t segment, std::uint16_t offset);
void CopyToSegment(std::uint16_t segment, std::uint16_t offset, const void* from,
                   std::uint16_t bytes);
void CopyFromSegment(void* to, std::uint16_t segment, std::uint16_t offset, std::uint16_t bytes);

void WritePort(std::uint16_t port, std::uint8_t value);
std::uint8_t ReadPort(std::uint16_t port);

// The data segment (DS = SS), and the processor's machine status word (SMSW): bit 0 set in
// protected mode and in a virtual 8086 task.
std::uint16_t DataSegment();
std::uint16_t MachineStatus();
// Raises the limit of DS, ES, FS and GS to 4 GiB (a moment in protected mode, interrupts
// off, the segments' values put back), so that 32-bit offsets reach past their 64 KiB; only
// where MachineStatus's bit 0 is clear. Real mode keeps the raised limit until something
// switches modes again; once raised, it is raised again after every service and wait here.
void OpenFlatData();

// Waits for the next interrupt where the processor may (not in a virtual 8086 task, which
// would trap it), so that a waiting menu leaves the machine idle.
void IdleUntilInterrupt();

// The PSP's segment, as DOS started the program; set once, by the program's first call.
std::uint16_t ProgramSegment();
void SetProgramSegment(std::uint16_t segment);

}  // namespace dos
