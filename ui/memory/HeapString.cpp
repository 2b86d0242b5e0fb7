#include "ui/memory/HeapString.h"

namespace ui {

bool HeapString::Assign(std::string_view text) {
  text = text.substr(0, MaxStringLength);
  if (text.empty()) {
    body_.Release();
    return true;
  }
  return body_.Assign(text.data(), text.size());
}

}  // namespace ui
