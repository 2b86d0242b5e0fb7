#include "tests/dosbox/StubRuntime.h"

#include <cstddef>
#include <initializer_list>

namespace dosbox {
namespace {

// A .COM program is loaded at offset 100h of its segment, behind the program segment
// prefix, whose byte 80h holds the length of the command tail that starts at 81h.
constexpr unsigned LoadOffset = 0x100;

class Code {
 public:
  void Bytes(std::initializer_list<unsigned> bytes) {
    for (unsigned byte : bytes) text_ += static_cast<char>(byte);
  }
  void Word(unsigned word) { Bytes({word & 0xFF, word >> 8}); }
  // A 16-bit operand that will hold the address of data placed later.
  std::size_t AddressSlot() {
    Word(0);
    return text_.size() - 2;
  }
  // A short jump's displacement byte, set when its target is known.
  std::size_t JumpSlot() {
    Bytes({0});
    return text_.size() - 1;
  }
  void LandJump(std::size_t slot) { text_[slot] = static_cast<char>(text_.size() - slot - 1); }
  // Appends `data` and points the slot at it.
  void PlaceData(std::size_t slot, std::string_view data) {
    unsigned address = LoadOffset + static_cast<unsigned>(text_.size());
    text_[slot] = static_cast<char>(address & 0xFF);
    text_[slot + 1] = static_cast<char>(address >> 8);
    text_ += data;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string StubRuntime(std::uint8_t exitCode, std::string_view tag) {
  Code code;
  code.Bytes({0xB8, 0x01, 0x3D});  // mov ax,3D01h: open for writing
  code.Bytes({0xBA});              // mov dx,logName
  std::size_t logName = code.AddressSlot();
  code.Bytes({0xCD, 0x21});  // int 21h
  code.Bytes({0x73});        // jnc opened
  std::size_t opened = code.JumpSlot();
  code.Bytes({0xB4, 0x3C, 0x31, 0xC9, 0xCD, 0x21});  // mov ah,3Ch; xor cx,cx; int 21h: create
  code.Bytes({0x72});                                // jc quit
  std::size_t quit = code.JumpSlot();
  code.LandJump(opened);
  code.Bytes({0x89, 0xC3});                                            // mov bx,ax: the handle
  code.Bytes({0xB8, 0x02, 0x42, 0x31, 0xC9, 0x31, 0xD2, 0xCD, 0x21});  // seek to the end
  code.Bytes({0xB4, 0x40, 0xB9});                                      // mov ah,40h; mov cx,length
  code.Word(static_cast<unsigned>(tag.size()));
  code.Bytes({0xBA});  // mov dx,tag
  std::size_t tagText = code.AddressSlot();
  code.Bytes({0xCD, 0x21});                                      // int 21h: write the tag
  code.Bytes({0xB4, 0x40, 0x30, 0xED, 0x8A, 0x0E, 0x80, 0x00});  // mov ah,40h; cx = [80h]
  code.Bytes({0xBA, 0x81, 0x00, 0xCD, 0x21});                    // mov dx,81h; int 21h: the tail
  code.Bytes({0xB4, 0x40, 0xB9, 0x02, 0x00, 0xBA});              // mov ah,40h; mov cx,2; mov dx,
  std::size_t lineEnd = code.AddressSlot();                      //   lineEnd
  code.Bytes({0xCD, 0x21});                                      // int 21h: CR LF
  code.Bytes({0xB4, 0x3E, 0xCD, 0x21});                          // mov ah,3Eh; int 21h: close
  code.LandJump(quit);
  code.Bytes({0xB8, exitCode, 0x4C, 0xCD, 0x21});  // mov ax,4Cxxh; int 21h: exit
  code.PlaceData(logName, std::string_view("C:\\RUNS.LOG\0", 12));
  code.PlaceData(tagText, tag);
  code.PlaceData(lineEnd, "\r\n");
  return code.Take();
}

}  // namespace dosbox
