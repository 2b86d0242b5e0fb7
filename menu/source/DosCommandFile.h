// The DOS command file of an item: "OMENUDOS." and the item's key in decimal, cut to 12
// characters, so that keys above 999 share a file with their first three digits; and the
// one backup all of them share.
#pragma once

#include <string_view>

#include "menu/MenuModel.h"
#include "ui/memory/FixedText.h"

namespace menu {

inline constexpr std::size_t DosCommandNameLength = 12;
using DosCommandName = ui::FixedText<DosCommandNameLength>;
inline constexpr std::string_view DosCommandBackup = "OMENUDOS.BAK";

DosCommandName DosCommandFileName(ItemKey key);

}  // namespace menu
