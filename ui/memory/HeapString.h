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
  // Takes `text` as it stands, without a block of its own, for a text that lives in the
  // block of the record holding this string (cut to 255 characters). Assign and Clear end it.
  void Borrow(std::string_view text) {
    body_.Release();
    borrowed_ = text.substr(0, MaxStringLength);
  }
  void Clear() {
    body_.Release();
    borrowed_ = {};
  }

  std::string_view View() const {
    if (borrowed_.data() != nullptr) return borrowed_;
    return {reinterpret_cast<const char*>(body_.Data()), body_.Size()};
  }
  std::size_t Size() const { return View().size(); }
  bool Empty() const { return Size() == 0; }

 private:
  HeapBuffer body_;
  std::string_view borrowed_;
};

}  // namespace ui
