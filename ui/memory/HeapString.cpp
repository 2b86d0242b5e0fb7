#include "ui/memory/HeapString.h"

#include <cstring>

namespace ui {

bool HeapString::Assign(std::string_view text) {
  text = text.substr(0, MaxStringLength);
  if (text.empty()) {
    body_.Release();
    return true;
  }
  HeapBuffer body;
  if (!body.Allocate(text.size())) return false;
  std::memcpy(body.Data(), text.data(), text.size());
  body_ = std::move(body);
  return true;
}

}  // namespace ui
