// The program's memory: the heap from the stack's top to the end of the data segment, or on
// to the end of the program's memory block where the segment can be made flat, behind
// malloc and operator new. There are no exceptions: a request that cannot be met
// where the caller has no way to say so ends the program through the ending set here.
#pragma once

#include <cstddef>

namespace dos {

// Sets how far the heap reaches; the program's first call, before anything is allocated.
void OpenHeap();

// Called, never to return, when memory runs out where no null can be given back (operator
// new, a container of the standard library); `what` names the kind of fault.
using FatalEnding = void (*)(const char* what);
void SetFatalEnding(FatalEnding ending);
[[noreturn]] void EndFatally(const char* what);

// Bytes not handed out: the gap above the highest block and the free blocks below it, and
// the largest of these.
std::size_t FreeHeapBytes();
std::size_t LargestFreeHeapBlock();

}  // namespace dos
