// A first-in first-out queue on one vector, for the few events that wait to be read: a
// std::deque costs code the DOS runtime has no room for, and allocates when it is made, so that
// a record holding one could not be made at compile time. What has been read is dropped when
// the queue runs empty, or in one move once it is half the vector.
#pragma once

#include <cstddef>
#include <vector>

namespace ui {

template <class T>
class FifoQueue {
 public:
  bool Empty() const { return head_ == items_.size(); }
  const T& Front() const { return items_[head_]; }
  void Push(const T& item) {
    if (head_ != 0 && head_ * 2 >= items_.size()) {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    items_.push_back(item);
  }
  void Pop() {
    if (++head_ == items_.size()) Clear();
  }
  void Clear() {
    items_.clear();
    head_ = 0;
  }

 private:
  std::vector<T> items_;
  std::size_t head_ = 0;
};

}  // namespace ui
