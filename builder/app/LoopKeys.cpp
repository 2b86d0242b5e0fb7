#include "builder/app/LoopKeys.h"

#include "builder/items/TryMenu.h"
#include "builder/shell/Guards.h"

namespace builder {
namespace {

void TryWhenThereIsAMenu() {
  if (RequireSubmenu()) TryCurrentMenu();
}

constexpr LoopKey Keys[] = {
    {F9Code, TryWhenThereIsAMenu},
};

}  // namespace

std::span<const LoopKey> LoopKeys() {
  return Keys;
}

const LoopKey* FindLoopKey(MenuKeyCode code) {
  for (const LoopKey& key : Keys) {
    if (key.Code == code) return &key;
  }
  return nullptr;
}

}  // namespace builder
