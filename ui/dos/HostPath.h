// A path on the host file system, held in a fixed buffer so that resolving DOS paths takes
// nothing from the heap. Appending refuses (false) rather than cutting when it would not fit.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace ui {

class HostPath {
 public:
  static constexpr std::size_t Capacity = 4096;

  // Only the text in use is set and copied: resolving a path makes and copies several.
  HostPath() { text_[0] = '\0'; }
  HostPath(const HostPath& other) { *this = other; }
  HostPath& operator=(const HostPath& other) {
    if (this != &other) {
      std::memcpy(text_, other.text_, other.length_ + 1);
      length_ = other.length_;
    }
    return *this;
  }

  bool Assign(std::string_view path);
  // Adds "/" and `name` (no separator doubled after a root "/").
  bool AppendComponent(std::string_view name);
  // Drops the last component; the root "/" stays.
  void RemoveComponent();
  void Clear() {
    length_ = 0;
    text_[0] = '\0';
  }

  std::string_view View() const { return {text_, length_}; }
  const char* CString() const { return text_; }
  bool Empty() const { return length_ == 0; }

 private:
  char text_[Capacity];
  std::size_t length_ = 0;
};

// True when `path` is `root` or lies below it, comparing whole components.
bool HostPathWithin(std::string_view path, std::string_view root);

}  // namespace ui
