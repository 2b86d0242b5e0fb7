#include "ui/memory/HeapString.h"

namespace ui {

bool HeapString::Assign(std::string_view text) {
  text = text.substr(0, MaxStringLength);
  if (text.empty()) {
    Clear();
    return true;
  }
  if (!body_.Assign(text.data(), text.size())) return false;
  borrowed_ = {};
  return true;
}

}  // namespace ui
