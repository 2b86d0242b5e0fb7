// The choice between the two looks follows what the display reports at start-up.
#include "builder/shell/BuilderLook.h"

namespace builder {

bool WantsMonochromeLook(std::uint8_t videoMode, bool inColorCard) {
  return (videoMode == 2 || videoMode == 7) && !inColorCard;
}

const BuilderLook& ChooseLook(std::uint8_t videoMode, bool inColorCard) {
  return WantsMonochromeLook(videoMode, inColorCard) ? MonochromeLook : ColorLook;
}

}  // namespace builder
