// Tones and pauses go through the console, so that tests run on a virtual clock.
#pragma once

#include <cstdint>

namespace ui {

void Pause(unsigned ms);
void Tone(unsigned hz);
void Silence();
std::uint64_t NowMs();
// The toolkit's bell: 700 Hz for 100 ms.
void Bell();

}  // namespace ui
