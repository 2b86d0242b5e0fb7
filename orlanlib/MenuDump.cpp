// The dump walks the tree as the writer does; nesting is bounded by the reader, so the
// recursion is too.
#include "MenuDump.h"

#include <string>

#include "TextOutput.h"

namespace orlanlib {
namespace {

void Line(std::FILE* out, int depth, const std::string& text) {
  std::fprintf(out, "%*s%s\n", depth * 2, "", text.c_str());
}

std::string Number(int value) {
  return std::to_string(value);
}

void DumpSubmenu(std::FILE* out, const menu::Submenu& s, int version, int depth) {
  Line(out, depth,
       "submenu: left " + Number(s.Left) + ", top " + Number(s.Top) + ", right " + Number(s.Right) +
           ", bottom " + Number(s.Bottom) + ", help row " + Number(s.HelpRow) +
           (s.Orientation == menu::Orientation::Horizontal ? ", horizontal" : ", vertical"));
  std::string frame = "frame:";
  for (std::uint8_t ch : s.Frame) frame.append(" ").append(Hex(ch));
  Line(out, depth + 1, frame + (s.NoFrame ? " (none)" : ""));
  const menu::MenuColors& c = s.Colors;
  std::string colors = "colours: frame " + Hex(c.FrameColor) + ", header " + Hex(c.HeaderColor) +
                       ", body " + Hex(c.BodyColor) + ", select " + Hex(c.SelectColor) +
                       ", hilite " + Hex(c.HiliteColor) + ", help " + Hex(c.HelpColor);
  if (version != 1) {
    colors += ", disabled " + Hex(c.DisabledColor) + ", shadow " + Hex(c.ShadowColor);
  }
  Line(out, depth + 1, colors);
  Line(out, depth + 1, "title: " + Quoted(s.Header.View()));
  const menu::SubmenuWindow& w = s.Window;
  Line(out, depth + 1,
       "mode: framed " + Number(!s.NoFrame) + ", explode " + Number(w.Explode) + ", shadow " +
           Number(w.Shadow) + ", noise " + Number(w.Noise) + ", delay " + Number(w.Delay));
  for (const menu::MenuItem* item = s.FirstItem.get(); item != nullptr; item = item->Next.get()) {
    Line(out, depth + 1,
         "item: " + Quoted(item->Name.View()) + ", position " + Number(item->Position) + ", pick " +
             Number(item->SelectPos) + ", key " + std::to_string(item->Key));
    Line(out, depth + 2, "help: " + Quoted(item->Help.View()));
    if (item->Child) DumpSubmenu(out, *item->Child, version, depth + 2);
  }
}

}  // namespace

void DumpMenu(std::FILE* out, const menu::Menu& menu, std::string_view name, int version) {
  Line(out, 0, "menu " + Quoted(name));
  std::string keys = "return keys:";
  for (int code = 0; code < 256; ++code) {
    if (menu.ReturnKeys.Has(static_cast<std::uint8_t>(code))) keys.append(" ").append(Hex(code));
  }
  Line(out, 0, keys == "return keys:" ? keys + " none" : keys);
  if (menu.Root) DumpSubmenu(out, *menu.Root, version, 0);
}

}  // namespace orlanlib
