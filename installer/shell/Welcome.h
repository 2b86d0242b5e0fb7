// The welcome box: what the installer will ask, shown until a key is pressed. The key is
// left waiting, so it is also the first key the next question sees.
#pragma once

namespace installer {

void ShowWelcome();

}  // namespace installer
