// The command lines of a menu source file's items, by key. All lines are kept in one text,
// each item's lines a run of them, with the items in a vector sorted by key: a file of a
// thousand items costs a few growing buffers, not a few allocations an item.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/MenuModel.h"

namespace menu {

// A forward iterator stepping through an array of `Step`, each read with what `Owner` holds.
template <typename Owner, typename Step, typename Value, Value (*Read)(const Owner*, const Step*)>
class StepIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Value;

  StepIterator() = default;
  StepIterator(const Owner* owner, const Step* at) : owner_(owner), at_(at) {}
  Value operator*() const { return Read(owner_, at_); }
  StepIterator& operator++() {
    ++at_;
    return *this;
  }
  StepIterator operator++(int) {
    StepIterator before = *this;
    ++at_;
    return before;
  }
  bool operator==(const StepIterator& other) const { return at_ == other.at_; }

 private:
  const Owner* owner_ = nullptr;
  const Step* at_ = nullptr;
};

// One item's lines, viewing the store they came from: valid while it lives unchanged.
class CommandLines {
  static std::string_view LineAt(const char* text, const std::size_t* ends) {
    return {text + ends[0], ends[1] - ends[0]};
  }

 public:
  using Iterator = StepIterator<char, std::size_t, std::string_view, &CommandLines::LineAt>;

  CommandLines() = default;
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t index) const { return LineAt(text_, ends_ + index); }
  Iterator begin() const { return {text_, ends_}; }
  Iterator end() const { return {text_, ends_ + count_}; }
  friend bool operator==(const CommandLines& a, const CommandLines& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  friend class SourceCommands;
  // Line i runs from ends[i] to ends[i + 1] in `text`.
  CommandLines(const char* text, const std::size_t* ends, std::size_t count)
      : text_(text), ends_(ends), count_(count) {}
  const char* text_ = nullptr;
  const std::size_t* ends_ = nullptr;
  std::size_t count_ = 0;
};

class SourceCommands {
  struct Item {
    ItemKey Key = 0;
    std::size_t FirstLine = 0;  // in ends_
    std::size_t Count = 0;
  };

 public:
  struct Entry {
    ItemKey Key = 0;
    CommandLines Lines;
  };

  // Gives `key` the `lines` (a range of texts). The same lines again for a key add nothing;
  // other lines for a key that has some are refused (false) and nothing is added.
  template <typename Lines>
  bool Add(ItemKey key, const Lines& lines) {
    for (std::string_view line : lines) {
      text_.append(line);
      ends_.push_back(text_.size());
    }
    return Commit(key);
  }
  bool Add(ItemKey key, std::initializer_list<std::string_view> lines) {
    return Add<std::initializer_list<std::string_view>>(key, lines);
  }

  // The lines of `key`; none when the file gave it no !DOS block.
  std::optional<CommandLines> Find(ItemKey key) const;

  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }

 private:
  static Entry EntryAt(const SourceCommands* store, const Item* at) {
    return {at->Key, store->LinesOf(*at)};
  }

 public:
  // The items in rising key order.
  using Iterator = StepIterator<SourceCommands, Item, Entry, &SourceCommands::EntryAt>;
  Iterator begin() const { return {this, items_.data()}; }
  Iterator end() const { return {this, items_.data() + items_.size()}; }

 private:
  // The lines added since the last commit become the lines of `key`.
  bool Commit(ItemKey key);
  // Where `key` is or would go.
  std::vector<Item>::const_iterator Place(ItemKey key) const;
  CommandLines LinesOf(const Item& item) const {
    return {text_.data(), ends_.data() + item.FirstLine, item.Count};
  }

  std::string text_;
  std::vector<std::size_t> ends_{0};  // line i is text_[ends_[i], ends_[i + 1])
  std::size_t committed_ = 0;         // the lines that belong to an item
  std::vector<Item> items_;           // by key
};

}  // namespace menu
