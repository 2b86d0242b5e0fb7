// Numbers are written seven bits a byte, low bits first, the top bit saying that more follow:
// a menu of a few hundred items needs a byte or two a submenu.
#include "builder/undo/ChangePlaces.h"

#include "menu/MenuTree.h"
#include "menu/SubmenuWalk.h"

namespace builder {
namespace {

void WriteNumber(menu::MenuRecordBuffer& into, std::size_t value) {
  while (value >= 0x80) {
    into.WriteByte(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  into.WriteByte(static_cast<std::uint8_t>(value));
}

class NumberReader {
 public:
  explicit NumberReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Read() {
    std::size_t value = 0;
    for (int shift = 0; next_ < bytes_.size() && shift < 32; shift += 7) {
      const std::uint8_t byte = bytes_[next_++];
      value |= static_cast<std::size_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
    return value;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

// 0 for none, n for the n-th item.
std::size_t PlaceOf(const menu::Submenu& submenu, const menu::MenuItem* wanted) {
  std::size_t place = 1;
  for (const menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    if (x == wanted) return place;
    ++place;
  }
  return 0;
}

menu::MenuItem* ItemAt(menu::Submenu& submenu, std::size_t place) {
  menu::MenuItem* x = submenu.FirstItem.get();
  for (std::size_t at = 1; x != nullptr && at < place; ++at) x = x->Next.get();
  return place == 0 ? nullptr : x;
}

// The open submenu `depth` places below the root: the stack holds the innermost first.
const menu::Submenu* OpenAt(const menu::Menu& menu, std::size_t depth, std::size_t count) {
  const menu::SubmenuNode* node = menu.OpenStack.get();
  for (std::size_t i = depth + 1; i < count; ++i) node = node->Next.get();
  return node->Entry;
}

}  // namespace

void WriteMenuPlaces(const menu::Menu* menu, menu::MenuRecordBuffer& into) {
  into.Clear();
  if (menu == nullptr) return;
  menu::ForEachSubmenu(menu->Root.get(), [&](const menu::Submenu& submenu) {
    WriteNumber(into, PlaceOf(submenu, submenu.CurrentItem));
  });
  std::size_t count = 0;
  for (const menu::SubmenuNode* node = menu->OpenStack.get(); node != nullptr;
       node = node->Next.get()) {
    ++count;
  }
  // Each submenu after the root hangs from an item of the one before it.
  std::size_t chain = count != 0 && OpenAt(*menu, 0, count) == menu->Root.get() ? 1 : 0;
  while (chain < count && menu::FindItemOpening(*OpenAt(*menu, chain - 1, count),
                                                OpenAt(*menu, chain, count)) != nullptr) {
    ++chain;
  }
  WriteNumber(into, chain);
  for (std::size_t i = 1; i < chain; ++i) {
    const menu::Submenu& parent = *OpenAt(*menu, i - 1, count);
    WriteNumber(into, PlaceOf(parent, menu::FindItemOpening(parent, OpenAt(*menu, i, count))));
  }
}

void PutMenuPlaces(menu::Menu& menu, std::span<const std::uint8_t> places, menu::Path& path) {
  NumberReader in(places);
  menu::ForEachSubmenu(menu.Root.get(), [&](menu::Submenu& submenu) {
    const std::size_t place = in.Read();
    submenu.CurrentItem = place == 0 ? nullptr : ItemAt(submenu, place);
    if (place != 0 && submenu.CurrentItem == nullptr) submenu.CurrentItem = submenu.FirstItem.get();
  });
  path.Clear();
  const std::size_t chain = in.Read();
  menu::Submenu* submenu = menu.Root.get();
  ui::HeapPtr<menu::SubmenuNode>* link = &path.First;
  for (std::size_t i = 0; i < chain && submenu != nullptr; ++i) {
    *link = ui::HeapNew<menu::SubmenuNode>();
    if (!*link) return;  // short of memory: the path ends here, and the menu is still whole
    (*link)->Entry = submenu;
    link = &(*link)->Next;
    if (i + 1 < chain) {
      menu::MenuItem* opener = ItemAt(*submenu, in.Read());
      submenu = opener != nullptr ? opener->Child.get() : nullptr;
    }
  }
}

}  // namespace builder
