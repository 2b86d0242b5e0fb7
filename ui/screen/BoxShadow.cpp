// The shadow a box casts: a strip under it and one or two columns right of it, drawn with
// block characters (style 0) or by darkening the cells in place (style 1). The cells under
// both strips are kept in ShadowSave, bottom strip first, so erasing gives them back.
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Screen.h"

namespace ui {
namespace {

int ShadowColumns(const BoxWindow& window) {
  return window.ShadowStyle == 0 ? 1 : 2;
}

// Calls `visit` for each shadow cell in save order.
template <typename Visit>
void ForEachShadowCell(const BoxWindow& window, const Visit& visit) {
  const int w = ShadowColumns(window);
  for (int column = window.Left + w; column <= window.Right + w; ++column) {
    visit(column, window.Bottom + 1);
  }
  for (int row = window.Top; row <= window.Bottom; ++row) {
    for (int column = window.Right + 1; column <= window.Right + w; ++column) visit(column, row);
  }
}

}  // namespace

bool SaveShadow(BoxWindow& window) {
  const int width = window.Rect().Width();
  const int height = window.Rect().Height();
  window.ShadowSaveSize = static_cast<std::uint16_t>((2 * height + width) * 2);
  if (!window.ShadowSave.Allocate(window.ShadowSaveSize)) return false;
  std::uint8_t* out = window.ShadowSave.Data();
  ForEachShadowCell(window, [&](int column, int row) {
    Cell cell = CellAt(column, row);
    *out++ = cell.Char;
    *out++ = cell.Attr;
  });
  return true;
}

void DrawShadow(const BoxWindow& window) {
  const int width = window.Rect().Width();
  if (window.ShadowStyle == 0) {
    FillRect(window.Left + 1, window.Bottom + 1, window.Left + width, window.Bottom + 1, 0xDF,
             window.ShadowAttr);
    FillRect(window.Right + 1, window.Top + 1, window.Right + 1, window.Bottom, 0xDB,
             window.ShadowAttr);
  } else {
    RecolorCells(width, window.Bottom + 1, window.Left + 2, window.ShadowAttr);
    for (int row = window.Top + 1; row <= window.Bottom; ++row) {
      RecolorCells(2, row, window.Right + 1, window.ShadowAttr);
    }
  }
}

void RestoreShadow(BoxWindow& window) {
  if (window.ShadowSave.Empty()) return;
  const std::uint8_t* in = window.ShadowSave.Data();
  ForEachShadowCell(window, [&](int column, int row) {
    PutCell(column, row, Cell{in[0], in[1]});
    in += 2;
  });
  window.ShadowSave.Release();
}

}  // namespace ui
