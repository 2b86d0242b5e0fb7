/*
 * Picks the editor's attributes by display and builds its status line by filling fixed places in a
 * template. The offsets are tied to the template's wording, so a changed label means changed
 * offsets.
 */
#include "builder/doscommands/DosCommandLook.h"

#include <cstdio>

#include "builder/shell/BuilderLook.h"
#include "ui/screen/VideoMode.h"

namespace builder {
namespace {

// The number in decimal, blank-filled on the right and cut to `width`.
void PutField(char* at, long long value, int width) {
  char digits[24];
  const int length = std::snprintf(digits, sizeof digits, "%lld", value);
  // Cuts from the right: 1234 in 3 places shows as 123.
  for (int i = 0; i < width; ++i) at[i] = i < length ? digits[i] : ' ';
}

}  // namespace

const DosCommandLook& ChooseDosCommandLook() {
  return WantsMonochromeLook(ui::VideoMode(), ui::InColorCard()) ? MonochromeDosCommandLook
                                                                 : ColorDosCommandLook;
}

DosCommandStatus DosCommandStatusText(std::size_t line, std::size_t column, bool insert,
                                      bool modified, menu::ItemKey key) {
  char text[] = " Line: .....  Column: ...  Insert: ...  ....  File: OMENUDOS....  ";
  static_assert(sizeof text - 1 == DosCommandStatusLength);
  PutField(text + 7, static_cast<long long>(line), 5);
  PutField(text + 22, static_cast<long long>(column), 3);
  std::snprintf(text + 35, 4, "%s", insert ? "On " : "Off");
  // snprintf ended "On " or "Off" with a zero byte here; the blank goes back in. The same holds at
  // 44 after the SAVE mark.
  text[38] = ' ';
  std::snprintf(text + 40, 5, "%s", modified ? "SAVE" : "    ");
  text[44] = ' ';
  PutField(text + 61, key, 3);
  return DosCommandStatus(std::string_view(text, DosCommandStatusLength));
}

}  // namespace builder
