/*
 * Keeps one process-wide shadow style, 1 at the start, behind a getter and setter.
 */
#include "ui/BoxWindow.h"

namespace ui {
namespace {

std::uint8_t newWindowShadowStyle = 1;

}  // namespace

std::uint8_t NewWindowShadowStyle() { return newWindowShadowStyle; }
void SetNewWindowShadowStyle(std::uint8_t style) { newWindowShadowStyle = style; }

}  // namespace ui
