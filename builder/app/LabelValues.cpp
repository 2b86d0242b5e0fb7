/*
 * Turns builder state into short label texts. The public functions fetch a value from the
 * defaults, the video setting or the current submenu or item at each call, and the private helpers
 * format it. Nothing is kept between calls, so a label is as fresh as its last drawing.
 */
#include "builder/app/LabelValues.h"

#include <array>
#include <charconv>

#include "builder/shell/BuilderState.h"
#include "ui/screen/VideoMode.h"

namespace builder {
namespace {

LabelValue Hex(std::uint8_t value) {
  constexpr char Digits[] = "0123456789ABCDEF";
  // The high four bits come first: 0x4F gives indexes 4 and 15, so "4F". The array has no
  // terminating zero, which is why the length 2 is passed along.
  const char text[2] = {Digits[value >> 4], Digits[value & 15]};
  return LabelValue({text, 2});
}

LabelValue Decimal(std::int64_t value) {
  // The buffer has the largest size a LabelValue takes. std::to_chars writes no terminator, so the
  // length comes from the returned end pointer.
  std::array<char, LabelValue::MaxSize()> text{};
  auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return LabelValue({text.data(), static_cast<std::size_t>(end - text.data())});
}

LabelValue OnOff(bool on) {
  // Both texts are three characters long, so the label keeps its width when the switch flips.
  return LabelValue(on ? " On" : "Off");
}

const MenuDefaults& Defaults() {
  return Builder().Defaults;
}

}  // namespace

LabelValue DefaultColorValue(int slot) {
  return Hex(menu::ColorSlot(Defaults().Colors, slot));
}

LabelValue DefaultHelpRowValue(int) {
  return Decimal(Defaults().HelpRow);
}

LabelValue DefaultOrientationValue(int) {
  return LabelValue(Defaults().Orientation == menu::Orientation::Vertical ? "V" : "H");
}

LabelValue DefaultExplodeValue(int) {
  return OnOff(Defaults().Explode);
}

LabelValue DefaultShadowValue(int) {
  return OnOff(Defaults().Shadow);
}

LabelValue DefaultDelayValue(int) {
  return Decimal(Defaults().Delay);
}

LabelValue ColorMappingValue(int) {
  return OnOff(ui::ColorMapping());
}

LabelValue SubmenuColorValue(int slot) {
  const menu::Submenu* submenu = CurrentSubmenu();
  // The null test comes before the slot is looked up, since the colours belong to the submenu.
  return submenu != nullptr ? Hex(menu::ColorSlot(submenu->Colors, slot)) : LabelValue();
}

LabelValue SubmenuExplodeValue(int) {
  const menu::Submenu* submenu = CurrentSubmenu();
  return submenu != nullptr ? OnOff(submenu->Window.Explode) : LabelValue();
}

LabelValue SubmenuShadowValue(int) {
  const menu::Submenu* submenu = CurrentSubmenu();
  return submenu != nullptr ? OnOff(submenu->Window.Shadow) : LabelValue();
}

LabelValue ItemKeyValue(int) {
  const menu::MenuItem* item = CurrentItem();
  return item != nullptr ? Decimal(item->Key) : LabelValue();
}

}  // namespace builder
