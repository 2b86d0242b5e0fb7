/*
 * Copies text into a block of its own from the heap budget.
 */
#include "ui/memory/HeapString.h"

#include <cstring>

namespace ui {

bool HeapString::Assign(std::string_view text) {
  text = text.substr(0, MaxStringLength);
  if (text.empty()) {
    Clear();
    return true;
  }
  void* body = HeapAllocate(text.size());
  if (body == nullptr) return false;
  std::memcpy(body, text.data(), text.size());
  // The old body goes only after the copy, so `text` may be a view of it.
  Clear();
  data_ = static_cast<const char*>(body);
  size_ = static_cast<std::uint16_t>(text.size());
  owned_ = true;
  return true;
}

}  // namespace ui
