#include "menu/ItemLayout.h"

#include <algorithm>
#include <cstring>

namespace menu {
namespace {

// Copies `prefix` blanks and the name into the layout, then pads it with blanks to `width`.
void FillText(ItemLayout& layout, int prefix, std::string_view name, int width) {
  const std::size_t room = layout.Buffer.size();
  std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(prefix), room);
  std::memset(layout.Buffer.data(), ' ', length);
  const std::size_t copied = std::min(name.size(), room - length);
  if (copied != 0) std::memcpy(layout.Buffer.data() + length, name.data(), copied);
  length += copied;
  const std::size_t padded =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(width, 0)), room);
  if (padded > length) {
    std::memset(layout.Buffer.data() + length, ' ', padded - length);
    length = padded;
  }
  layout.Length = length;
}

}  // namespace

ItemLayout LayOutItem(const Submenu& submenu, const MenuItem& item) {
  ItemLayout layout;
  const int fw = FrameWidth(submenu);
  const std::string_view name = item.Name.View();
  if (submenu.Orientation == Orientation::Horizontal) {
    FillText(layout, 0, name, 0);
    layout.Row = submenu.Top + fw;
    layout.Column = submenu.Left + fw + item.Position - 1;
    layout.Pick = item.SelectPos;
  } else if (!submenu.NoFrame) {
    FillText(layout, 1, name, submenu.Right - submenu.Left - 1);
    layout.Row = submenu.Top + fw + item.Position - 1;
    layout.Column = submenu.Left + 1;
    layout.Pick = item.SelectPos == 0 ? 0 : item.SelectPos + 1;
  } else {
    FillText(layout, 0, name, submenu.Right - submenu.Left + 1);
    layout.Row = submenu.Top + item.Position - 1;
    layout.Column = submenu.Left;
    layout.Pick = item.SelectPos;
  }
  return layout;
}

}  // namespace menu
