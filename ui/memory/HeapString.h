// An owned CP437 byte string of at most 255 characters, its body taken from the heap
// budget. A longer value is cut when stored.
#pragma once

#include <string_view>

#include "ui/memory/Heap.h"

namespace ui {

inline constexpr std::size_t MaxStringLength = 255;

class HeapString {
 public:
  // Stores a copy of `text` cut to 255 characters; false (contents unchanged) when memory
  // is short. An empty value holds no memory.
  bool Assign(std::string_view text);
  void Clear() { body_.Release(); }

  std::string_view View() const {
    return {reinterpret_cast<const char*>(body_.Data()), body_.Size()};
  }
  std::size_t Size() const { return body_.Size(); }
  bool Empty() const { return body_.Size() == 0; }

 private:
  HeapBuffer body_;
};

}  // namespace ui
