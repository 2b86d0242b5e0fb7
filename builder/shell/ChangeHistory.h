// The record of the changes to the current menu that undo and redo walk (the operations are
// undo/'s). A change is kept as the difference between the current menu's library records on
// its two sides, so that a change of one item costs the bytes of that item; what the records
// do not hold (the open path, the current items, the states, the defaults, a DOS command
// file) is kept whole beside it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "builder/shell/MenuDefaults.h"
#include "menu/LibraryRecords.h"
#include "menu/MenuModel.h"
#include "ui/memory/FixedText.h"
#include "ui/memory/Heap.h"

namespace builder {

// Changes kept at most; the oldest goes first, and sooner when the heap budget runs short.
inline constexpr std::size_t MaxChanges = 1000;

using ChangeName = ui::FixedText<80>;

// A DOS command file as it was on one side of Dos Commands.
struct CommandFileCopy {
  bool Held = false;  // the change touched the file
  menu::ItemKey Key = 0;
  bool Existed = false;
  ui::HeapBuffer Bytes;
  std::size_t Size = 0;
};

// The other side of a change, seen from the side the builder stands on: the bytes by which
// its record differs, and the rest whole.
struct ChangeEntry {
  ChangeName Name;
  // The two records share Prefix bytes at the start and Suffix bytes at the end; between them
  // the other side has Middle.
  std::uint32_t Prefix = 0;
  std::uint32_t Suffix = 0;
  ui::HeapBuffer Middle;
  std::size_t MiddleSize = 0;
  // The open path and every submenu's current item, as numbers (ChangePlaces).
  ui::HeapBuffer Places;
  std::size_t PlacesSize = 0;
  bool HasMenu = true;
  bool Empty = false;
  bool Written = false;
  std::uint32_t WrittenEpoch = 0;  // the library epoch in which it was written
  // The defaults on the other side and on this one: the settings in which they differ are the
  // ones the change set, and only those come back with it.
  MenuDefaults Defaults;
  MenuDefaults DefaultsHere;
  CommandFileCopy File;
};

struct ChangeHistory {
  // Entries Oldest .. Oldest + Done - 1 (ring order) lead back, the Count - Done after them
  // lead forward again.
  std::array<ui::HeapPtr<ChangeEntry>, MaxChanges> Entries;
  std::size_t Oldest = 0;
  std::size_t Count = 0;
  std::size_t Done = 0;
  // Memory ran short and changes were dropped: undo cannot go back to where the builder
  // started.
  bool Cut = false;
  std::size_t HeldBytes = 0;  // what the changes hold of the heap budget
  // Counts the menus put in a library or taken from one: a side written in an older epoch is
  // no longer the menu last written or read.
  std::uint32_t LibraryEpoch = 0;
  // The change under way: the record before the command, and the parts beside it (its places
  // in a room of their own). The rooms stay between commands, so that a command whose menu
  // has not grown takes no memory before it runs.
  menu::MenuRecordBuffer Before;
  menu::MenuRecordBuffer After;
  menu::MenuRecordBuffer PendingPlaces;
  ChangeEntry Pending;
  bool Recording = false;
  std::uint32_t ChangesBefore = 0;
};

}  // namespace builder
