// An owned CP437 byte string of at most 255 characters, its body taken from the heap
// budget. A longer value is cut when stored.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "ui/memory/Heap.h"

namespace ui {

inline constexpr std::size_t MaxStringLength = 255;

class HeapString {
 public:
  HeapString() = default;
  HeapString(HeapString&& other) noexcept { *this = std::move(other); }
  HeapString& operator=(HeapString&& other) noexcept {
    if (this != &other) {
      Clear();
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
      owned_ = std::exchange(other.owned_, false);
    }
    return *this;
  }
  HeapString(const HeapString&) = delete;
  HeapString& operator=(const HeapString&) = delete;
  ~HeapString() { Clear(); }

  // Stores a copy of `text` cut to 255 characters; false (contents unchanged) when memory
  // is short. An empty value holds no memory.
  bool Assign(std::string_view text);
  // Takes `text` as it stands, without a block of its own, for a text that lives in the
  // block of the record holding this string (cut to 255 characters). Assign and Clear end it.
  void Borrow(std::string_view text) {
    Clear();
    text = text.substr(0, MaxStringLength);
    data_ = text.data();
    size_ = static_cast<std::uint16_t>(text.size());
  }
  void Clear() {
    if (owned_) HeapRelease(const_cast<char*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
    owned_ = false;
  }

  std::string_view View() const { return {data_, size_}; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

 private:
  const char* data_ = nullptr;
  std::uint16_t size_ = 0;
  bool owned_ = false;  // the body is a block of its own
};

}  // namespace ui
