#include "ui/dos/HostPath.h"

#include <cstring>

namespace ui {

bool HostPath::Assign(std::string_view path) {
  if (path.size() >= Capacity) return false;
  std::memcpy(text_, path.data(), path.size());
  length_ = path.size();
  text_[length_] = '\0';
  return true;
}

bool HostPath::AppendComponent(std::string_view name) {
  bool slash = length_ == 0 || text_[length_ - 1] != '/';
  std::size_t length = length_ + (slash ? 1 : 0) + name.size();
  if (length >= Capacity) return false;
  if (slash) text_[length_++] = '/';
  std::memcpy(text_ + length_, name.data(), name.size());
  length_ = length;
  text_[length_] = '\0';
  return true;
}

void HostPath::RemoveComponent() {
  std::size_t slash = View().rfind('/');
  if (slash == std::string_view::npos) return Clear();
  length_ = slash == 0 ? 1 : slash;
  text_[length_] = '\0';
}

bool HostPathWithin(std::string_view path, std::string_view root) {
  if (root == "/") return !path.empty() && path.front() == '/';
  if (!path.starts_with(root)) return false;
  return path.size() == root.size() || path[root.size()] == '/';
}

}  // namespace ui
