// The values come from the defaults, the colour-mapping switch and the current submenu and
// item, read at the moment the label is drawn.
#include "builder/shell/CommandLabelHook.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "builder/shell/BuilderState.h"
#include "ui/screen/VideoMode.h"

namespace builder {
namespace {

// Room for the longest value: a 32-bit key in decimal.
using ValueText = ui::FixedText<12>;

ValueText Hex(std::uint8_t value) {
  constexpr char Digits[] = "0123456789ABCDEF";
  const char text[2] = {Digits[value >> 4], Digits[value & 15]};
  return ValueText({text, 2});
}

ValueText Decimal(std::int64_t value) {
  std::array<char, 12> text{};
  auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return ValueText({text.data(), static_cast<std::size_t>(end - text.data())});
}

ValueText OnOff(bool on) {
  return ValueText(on ? " On" : "Off");
}

ValueText SettingValue(menu::ItemKey code) {
  const MenuDefaults& defaults = Builder().Defaults;
  const menu::Submenu* submenu = CurrentSubmenu();
  if (code >= 6 && code <= 13) return Hex(menu::ColorSlot(defaults.Colors, code - 6));
  if (code >= 40 && code <= 47) {
    return submenu != nullptr ? Hex(menu::ColorSlot(submenu->Colors, code - 40)) : ValueText();
  }
  switch (code) {
    case 22:
      return Decimal(defaults.HelpRow);
    case 23:
      return ValueText(defaults.Orientation == menu::Orientation::Vertical ? "V" : "H");
    case 26:
      return OnOff(defaults.Explode);
    case 27:
      return OnOff(defaults.Shadow);
    case 28:
      return Decimal(defaults.Delay);
    case 30:
      return OnOff(ui::ColorMapping());
    case 60:
      return submenu != nullptr ? OnOff(submenu->Window.Explode) : ValueText();
    case 61:
      return submenu != nullptr ? OnOff(submenu->Window.Shadow) : ValueText();
    case 69: {
      const menu::MenuItem* item = CurrentItem();
      return item != nullptr ? Decimal(item->Key) : ValueText();
    }
    default:
      return ValueText();
  }
}

}  // namespace

void CommandLabelHook(menu::ItemText& text, menu::ItemKey code) {
  ValueText value = SettingValue(code);
  if (value.Empty() || text.Size() < 2) return;
  std::array<char, menu::ItemText::MaxSize()> label{};
  std::copy(text.View().begin(), text.View().end(), label.begin());
  // The value ends on the text's second last column; a value longer than the room is cut at
  // its front.
  std::size_t room = text.Size() - 1;
  std::string_view shown = value.View();
  if (shown.size() > room) shown.remove_prefix(shown.size() - room);
  std::copy(shown.begin(), shown.end(), label.begin() + (room - shown.size()));
  text.Assign({label.data(), text.Size()});
}

}  // namespace builder
