// The dump walks the tree as the writer does; nesting is bounded by the reader, so the
// recursion is too. Fields carry the names the builder's screens give them.
#include "MenuDump.h"

#include <string>

#include "TextOutput.h"

namespace orlanlib {
namespace {

// The empty string is padded to twice the depth, which makes the indent: depth 2 gives four
// spaces, depth 0 none.
void Line(std::FILE* out, int depth, const std::string& text) {
  std::fprintf(out, "%*s%s\n", depth * 2, "", text.c_str());
}

std::string Number(int value) {
  return std::to_string(value);
}

std::string OnOff(bool on) {
  return on ? "on" : "off";
}

// A text in quotes, or none when it is empty.
std::string Text(std::string_view cp437) {
  return cp437.empty() ? "none" : Quoted(cp437);
}

// A key code of the menus by the name of its key: the character, or 128 + the scan code.
std::string KeyName(int code) {
  // The named control codes have to come before the general case below, which would otherwise show
  // Esc as "^[" and Tab as "^I".
  if (code == 0x20) return "Space";
  if (code == 0x1B) return "Esc";
  if (code == 0x0D) return "Enter";
  if (code == 0x09) return "Tab";
  // Adding the code to '@' gives the letter of the Ctrl combination: 3 becomes "^C", 0 becomes
  // "^@".
  if (code < 0x20) return std::string("^") + static_cast<char>('@' + code);
  if (code == 0x7F) return "Del";
  // The ten function keys have scan codes in a row: 128 + 0x3B is 187, and 187 - 128 - 58 gives
  // F1; 128 + 0x44 gives F10.
  if (code >= 128 + 0x3B && code <= 128 + 0x44) {
    std::string name = "F";
    name += Number(code - 128 - 0x3A);
    return name;
  }
  struct Named {
    int Scan;
    const char* Name;
  };
  // Del stands here for its scan code and above for the character 0x7F, so a menu with both as
  // return keys lists "Del" twice.
  static constexpr Named Extended[] = {
      {0x47, "Home"}, {0x48, "Up"},   {0x49, "PgUp"}, {0x4B, "Left"}, {0x4D, "Right"},
      {0x4F, "End"},  {0x50, "Down"}, {0x51, "PgDn"}, {0x52, "Ins"},  {0x53, "Del"},
  };
  for (const Named& key : Extended) {
    if (code == 128 + key.Scan) return key.Name;
  }
  if (code >= 128) return "scan " + Hex(static_cast<unsigned>(code - 128));
  // Only 0x21 to 0x7E are left here, the printable ASCII characters other than the space.
  return Shown(std::string(1, static_cast<char>(code)));
}

// The hex bytes follow even when the frame is "none", so the stored values can be read whatever
// the glyphs look like.
std::string FrameText(const menu::FrameChars& frame) {
  std::string bytes;
  std::string glyphs;
  for (std::uint8_t ch : frame) {
    bytes.append(bytes.empty() ? "" : " ").append(Hex(ch));
    glyphs += Shown(std::string(1, static_cast<char>(ch)));
  }
  return (frame == ui::NoFrameChars ? std::string("none") : glyphs) + " (" + bytes + ")";
}

std::string ItemText(const menu::MenuItem& item) {
  const std::string_view name = item.Name.View();
  std::string pick = Number(item.SelectPos);
  // SelectPos counts from 1: position 2 in "Exit" gives "2 (x)". Outside the name the number
  // stands alone; without the lower bound, 0 would make substr start past the end and throw.
  if (item.SelectPos >= 1 && item.SelectPos <= name.size()) {
    pick += " (" + Shown(name.substr(item.SelectPos - 1, 1)) + ")";
  }
  return "item " + Quoted(name) + ": position " + Number(item.Position) + ", pick character " +
         pick + ", key " + std::to_string(item.Key);
}

// A child is printed two levels below its parent submenu, level with the help line of the item
// that opens it: at depth 0 the items are at 1, their help and children at 2.
void DumpSubmenu(std::FILE* out, const menu::Submenu& s, int version, int depth) {
  Line(out, depth,
       "submenu: left " + Number(s.Left) + ", top " + Number(s.Top) + ", right " + Number(s.Right) +
           ", bottom " + Number(s.Bottom) + ", help row " + Number(s.HelpRow) +
           (s.Orientation == menu::Orientation::Horizontal ? ", horizontal" : ", vertical"));
  Line(out, depth + 1, "frame: " + FrameText(s.Frame));
  const menu::MenuColors& c = s.Colors;
  std::string colors = "colours: frame " + Hex(c.FrameColor) + ", title " + Hex(c.HeaderColor) +
                       ", body " + Hex(c.BodyColor) + ", selected " + Hex(c.SelectColor) +
                       ", pick " + Hex(c.HiliteColor) + ", help " + Hex(c.HelpColor);
  // In version 1 these two colours are left out, as the version decides which ones a library
  // stores.
  if (version != 1) {
    colors += ", disabled " + Hex(c.DisabledColor) + ", shadow " + Hex(c.ShadowColor);
  }
  Line(out, depth + 1, colors);
  Line(out, depth + 1, "title: " + Text(s.Header.View()));
  const menu::SubmenuWindow& w = s.Window;
  Line(out, depth + 1,
       "effects: framed " + OnOff(!s.NoFrame) + ", explode " + OnOff(w.Explode) + ", shadow " +
           OnOff(w.Shadow) + ", noise " + OnOff(w.Noise) + ", delay " + Number(w.Delay) + " ms");
  // Items are followed in a loop and only children recurse, so a long item list adds no stack
  // depth.
  for (const menu::MenuItem* item = s.FirstItem.get(); item != nullptr; item = item->Next.get()) {
    Line(out, depth + 1, ItemText(*item));
    Line(out, depth + 2, "help: " + Text(item->Help.View()));
    if (item->Child) DumpSubmenu(out, *item->Child, version, depth + 2);
  }
}

}  // namespace

void DumpMenu(std::FILE* out, const menu::Menu& menu, std::string_view name, int version) {
  Line(out, 0, "menu " + Shown(name));
  std::string keys;
  // The counter is an int because a byte would wrap from 255 to 0 and never end the loop.
  for (int code = 0; code < 256; ++code) {
    if (menu.ReturnKeys.Has(static_cast<std::uint8_t>(code))) {
      keys.append(keys.empty() ? "" : " ").append(KeyName(code));
    }
  }
  Line(out, 0, "return keys: " + (keys.empty() ? std::string("none") : keys));
  // A menu without a root submenu gives just its name and return keys.
  if (menu.Root) DumpSubmenu(out, *menu.Root, version, 0);
}

}  // namespace orlanlib
