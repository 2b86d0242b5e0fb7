#include "menu/ItemLayout.h"

#include <algorithm>
#include <cstring>

#include "menu/SubmenuGeometry.h"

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
  const int indent = NameIndent(submenu);
  // Down a box every item is padded to the inside of the frame; along a bar it is its name.
  const int width =
      IsHorizontal(submenu) ? 0 : SubmenuRect(submenu).Width() - 2 * FrameWidth(submenu);
  FillText(layout, indent, item.Name.View(), width);
  const CellPosition first = ItemFirstCell(submenu, item);
  layout.Row = first.Row;
  layout.Column = first.Column;
  layout.SelectPos = item.SelectPos == 0 ? 0 : item.SelectPos + indent;
  return layout;
}

}  // namespace menu
