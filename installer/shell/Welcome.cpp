/*
 * Shows the welcome text in a box over the screen, waits for a key and puts the covered screen
 * back. The text is a table of rows, colours and lines, so wording and layout change there without
 * touching the drawing code. The key is not read here: a Y pressed at this box goes on to answer
 * the advanced DOS question.
 */
#include "installer/shell/Welcome.h"

#include <string_view>

#include "installer/shell/InstallerScreen.h"
#include "ui/input/Keyboard.h"
#include "ui/screen/Screen.h"

namespace installer {
namespace {

constexpr int Left = 15, Top = 6, Right = 65, Bottom = 25;
constexpr int TextColumn = 16;

struct WelcomeLine {
  int Row;
  std::uint8_t Attr;
  std::string_view Text;
};

// Rows 8 and 21 have no entry and stay blank as spacing. Rows must lie between 7 and 24, inside
// the frame.
constexpr WelcomeLine Lines[] = {
    {7, YellowOnBlue, "      Welcome to the OrlanMenu Installer     "},
    {9, WhiteOnBlue, "  To Install Omenu correctly, you will be    "},
    {10, WhiteOnBlue, "  required to supply a few items.  Such as if"},
    {11, WhiteOnBlue, "  advanced DOS commands should be used. This "},
    {12, WhiteOnBlue, "  refers to features like CALL and @ECHO.    "},
    {13, WhiteOnBlue, "  Users of DOS 3.3 and above should answer   "},
    {14, WhiteOnBlue, "  YES. You will also need to pick the drive  "},
    {15, WhiteOnBlue, "  and directory in which to install OMenu.   "},
    {16, WhiteOnBlue, "  You will also be asked if you wish to edit "},
    {17, WhiteOnBlue, "  your autoexec PATH command. It is advisable"},
    {18, WhiteOnBlue, "  to do so.  You have the option of letting  "},
    {19, WhiteOnBlue, "  this installer do it for you, or saving    "},
    {20, WhiteOnBlue, "  that task for you.                         "},
    {22, YellowOnBlue, "         [Press any Key When Ready]          "},
};

}  // namespace

void ShowWelcome() {
  ui::SaveArea under;
  // When the screen cannot be saved, the box is skipped along with its wait, so no key is asked
  // for.
  if (!ui::SaveRect(Left, Top, Right, Bottom, true, under)) return;
  DrawInstallerFrame(Left, Top, Right, Bottom, YellowOnBlue, "");
  // The frame draws only its border; this clears the background shading from the inside before the
  // text is written.
  BlankRows(Top + 1, Bottom - 1, Left + 1, Right - Left - 1, CyanOnBlue);
  for (const WelcomeLine& line : Lines) ui::WriteAt(line.Text, line.Row, TextColumn, line.Attr);
  ui::WaitUntilKeyWaiting();
  ui::RestoreRect(Left, Top, Right, Bottom, true, under);
}

}  // namespace installer
