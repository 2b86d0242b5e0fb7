// What the compiler and the header-only parts of the standard library call on a machine
// without a C library: the memory and string primitives, 64-bit division (in 16-bit code it
// is a call), the two roundings the box arithmetic takes, and the library's throw points, which end
// the program since nothing can catch.
#include <cstddef>
#include <cstdint>

#include "dos/DosMemory.h"

extern "C" {

void* memcpy(void* to, const void* from, std::size_t bytes) {
  void* result = to;
  asm volatile("rep movsb (%%esi), %%es:(%%edi)" : "+D"(to), "+S"(from), "+c"(bytes) : : "memory");
  return result;
}

void* memmove(void* to, const void* from, std::size_t bytes) {
  if (to <= from || static_cast<const char*>(from) + bytes <= to) return memcpy(to, from, bytes);
  void* result = to;
  char* last = static_cast<char*>(to) + bytes - 1;
  const char* lastFrom = static_cast<const char*>(from) + bytes - 1;
  asm volatile("std\n\trep movsb (%%esi), %%es:(%%edi)\n\tcld"
               : "+D"(last), "+S"(lastFrom), "+c"(bytes)
               :
               : "memory");
  return result;
}

void* memset(void* to, int value, std::size_t bytes) {
  void* result = to;
  asm volatile("rep stosb %%al, %%es:(%%edi)" : "+D"(to), "+c"(bytes) : "a"(value) : "memory");
  return result;
}

int memcmp(const void* a, const void* b, std::size_t bytes) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  for (; bytes != 0; --bytes, ++x, ++y) {
    if (*x != *y) return *x < *y ? -1 : 1;
  }
  return 0;
}

int bcmp(const void* a, const void* b, std::size_t bytes) {
  return memcmp(a, b, bytes);
}

void* memchr(const void* text, int value, std::size_t bytes) {
  const auto* at = static_cast<const unsigned char*>(text);
  for (; bytes != 0; --bytes, ++at) {
    if (*at == static_cast<unsigned char>(value)) return const_cast<unsigned char*>(at);
  }
  return nullptr;
}

std::size_t strlen(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

std::uint64_t __udivmoddi4(std::uint64_t dividend, std::uint64_t divisor, std::uint64_t* rest) {
  if (divisor == 0) dos::EndFatally("division by zero");
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  if ((divisor >> 32) == 0 && (dividend >> 32) == 0) {
    quotient = static_cast<std::uint32_t>(dividend) / static_cast<std::uint32_t>(divisor);
    remainder = static_cast<std::uint32_t>(dividend) % static_cast<std::uint32_t>(divisor);
  } else {
    // Bit by bit, with shifts by constants only (a variable one would be a call again).
    for (int bit = 0; bit < 64; ++bit) {
      remainder = remainder << 1 | dividend >> 63;
      dividend <<= 1;
      quotient <<= 1;
      if (remainder >= divisor) {
        remainder -= divisor;
        quotient |= 1;
      }
    }
  }
  if (rest != nullptr) *rest = remainder;
  return quotient;
}

std::uint64_t __udivdi3(std::uint64_t a, std::uint64_t b) {
  return __udivmoddi4(a, b, nullptr);
}

std::uint64_t __umoddi3(std::uint64_t a, std::uint64_t b) {
  std::uint64_t rest;
  __udivmoddi4(a, b, &rest);
  return rest;
}

std::int64_t __divdi3(std::int64_t a, std::int64_t b) {
  const bool negative = (a < 0) != (b < 0);
  const std::uint64_t q = __udivmoddi4(a < 0 ? -static_cast<std::uint64_t>(a) : a,
                                       b < 0 ? -static_cast<std::uint64_t>(b) : b, nullptr);
  return negative ? -static_cast<std::int64_t>(q) : static_cast<std::int64_t>(q);
}

std::int64_t __moddi3(std::int64_t a, std::int64_t b) {
  std::uint64_t rest;
  __udivmoddi4(a < 0 ? -static_cast<std::uint64_t>(a) : a,
               b < 0 ? -static_cast<std::uint64_t>(b) : b, &rest);
  return a < 0 ? -static_cast<std::int64_t>(rest) : static_cast<std::int64_t>(rest);
}

// The exploding boxes' stage arithmetic, through the maths coprocessor.
double floor(double value) {
  if (!(value > -2147483648.0 && value < 2147483647.0)) return value;
  const auto whole = static_cast<std::int32_t>(value);
  return whole > value ? whole - 1 : whole;
}

long lround(double value) {
  return value >= 0 ? static_cast<long>(value + 0.5) : -static_cast<long>(-value + 0.5);
}

// Destructors of statics never run: DOS takes all memory back when the program ends.
int __cxa_atexit(void (*)(void*), void*, void*) {
  return 0;
}
void* __dso_handle = nullptr;

void __cxa_pure_virtual() {
  dos::EndFatally("internal error");
}

}  // extern "C"

namespace std {

[[noreturn]] void __throw_bad_alloc() {
  dos::EndFatally("not enough memory");
}
[[noreturn]] void __throw_bad_array_new_length() {
  dos::EndFatally("not enough memory");
}
[[noreturn]] void __throw_length_error(const char*) {
  dos::EndFatally("not enough memory");
}
[[noreturn]] void __throw_logic_error(const char*) {
  dos::EndFatally("internal error");
}
[[noreturn]] void __throw_out_of_range(const char*) {
  dos::EndFatally("internal error");
}
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) {
  dos::EndFatally("internal error");
}
[[noreturn]] void __throw_invalid_argument(const char*) {
  dos::EndFatally("internal error");
}
[[noreturn]] void __throw_bad_function_call() {
  dos::EndFatally("internal error");
}
[[noreturn]] void __throw_bad_optional_access() {
  dos::EndFatally("internal error");
}

}  // namespace std
