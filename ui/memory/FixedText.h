// A CP437 string with its room inside the record (no heap): for texts with a fixed maximum
// such as edited lines and remembered file names. A longer value is cut when stored.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ui {

template <std::size_t Capacity>
class FixedText {
 public:
  FixedText() = default;
  explicit FixedText(std::string_view text) { Assign(text); }

  void Assign(std::string_view text) {
    length_ = text.size() < Capacity ? text.size() : Capacity;
    for (std::size_t i = 0; i < length_; ++i) chars_[i] = text[i];
  }
  void Clear() { length_ = 0; }
  // Adds what there is room for.
  FixedText& Append(std::string_view text) {
    for (std::size_t i = 0; i < text.size() && length_ < Capacity; ++i) chars_[length_++] = text[i];
    return *this;
  }
  void Append(std::size_t count, char ch) {
    for (std::size_t i = 0; i < count && length_ < Capacity; ++i) chars_[length_++] = ch;
  }
  void Resize(std::size_t length) {
    if (length < length_) length_ = length;
  }

  std::string_view View() const { return {chars_.data(), length_}; }
  std::size_t Size() const { return length_; }
  bool Empty() const { return length_ == 0; }
  static constexpr std::size_t MaxSize() { return Capacity; }

 private:
  std::array<char, Capacity> chars_{};
  std::size_t length_ = 0;
};

}  // namespace ui
