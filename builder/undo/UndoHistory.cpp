// The history is a ring of changes with the builder standing at Done: the entries before it
// hold the side each change came from, those after it the side an undo left. Taking a step
// rebuilds the other side's record from the current menu's own record and the entry's middle
// bytes, reads it back into a new menu, and leaves this side in the entry instead, so that a
// step and its reverse cost the same.
#include "builder/undo/UndoHistory.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/undo/ChangePlaces.h"
#include "builder/undo/CommandFileCopies.h"
#include "menu/LibraryFormat.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"
#include "menu/source/DosCommandFile.h"

namespace builder {
namespace {

using Bytes = std::span<const std::uint8_t>;

// An item's name in a change's name is cut, so that the text fits the prompt row.
constexpr std::size_t SubjectLength = 40;

ChangeHistory& History() {
  return Builder().History;
}

ui::HeapPtr<ChangeEntry>& Slot(std::size_t i) {
  ChangeHistory& h = History();
  return h.Entries[(h.Oldest + i) % MaxChanges];
}

// What a change holds of the heap budget.
std::size_t HeldBy(const ChangeEntry& entry) {
  return sizeof(ChangeEntry) + entry.MiddleSize + entry.PlacesSize + entry.File.Size;
}

void Release(ui::HeapPtr<ChangeEntry>& slot) {
  History().HeldBytes -= HeldBy(*slot);
  slot.reset();
}

void DropOldest() {
  ChangeHistory& h = History();
  Release(Slot(0));
  h.Oldest = (h.Oldest + 1) % MaxChanges;
  --h.Count;
  if (h.Done > 0) --h.Done;
}

void DropForward() {
  ChangeHistory& h = History();
  while (h.Count > h.Done) Release(Slot(--h.Count));
}

// Memory back from the change farthest from where the builder stands: the oldest one leading
// back, or without those the last one leading forward. False when there is none.
bool DropForMemory() {
  ChangeHistory& h = History();
  if (h.Count == 0) return false;
  if (h.Done > 0) {
    DropOldest();
    h.Cut = true;
  } else {
    Release(Slot(--h.Count));
  }
  return true;
}

// A change that cannot be kept cuts the history: no older change leads to the menu after it.
void DropAll() {
  ChangeHistory& h = History();
  while (h.Count > 0) Release(Slot(--h.Count));
  h.Done = 0;
  h.Cut = true;
}

// Whether a failed take may drop old changes and try again. A step never does: the change it
// takes may be the one dropped.
enum class Drop : bool { No, Yes };

template <typename Take>
bool WithMemory(Drop drop, const Take& take) {
  while (!take()) {
    if (drop == Drop::No || !DropForMemory()) return false;
  }
  return true;
}

bool EncodeCurrentMenu(menu::MenuRecordBuffer& into, Drop drop) {
  return WithMemory(drop, [&] {
    into.Clear();
    const menu::Menu* current = Builder().CurrentMenu.get();
    if (current == nullptr || !current->Root) return true;
    return menu::WriteMenuRecords(into, *current, menu::SubmenuRecordSizeV2) && !into.Failed();
  });
}

bool KeepBytes(Bytes bytes, ui::HeapBuffer& into, std::size_t& size, Drop drop) {
  into.Release();
  size = bytes.size();
  if (bytes.empty()) return true;
  if (!WithMemory(drop, [&] { return into.AllocateUncleared(bytes.size()); })) return false;
  std::memcpy(into.Data(), bytes.data(), bytes.size());
  return true;
}

// This side's parts beside the record, its places into `places`.
bool CaptureSide(ChangeEntry& side, menu::MenuRecordBuffer& places, const CommandFileCopy* file,
                 Drop drop) {
  const BuilderState& s = Builder();
  side.HasMenu = s.CurrentMenu != nullptr;
  side.Empty = s.Empty;
  side.Written = s.Written;
  side.WrittenEpoch = History().LibraryEpoch;
  if (!WithMemory(drop, [&] {
        WriteMenuPlaces(s.CurrentMenu.get(), places);
        return !places.Failed();
      })) {
    return false;
  }
  side.File = CommandFileCopy{};
  if (file == nullptr) return true;
  return WithMemory(drop, [&] { return CopyCommandFile(file->Key, side.File); });
}

ChangeName NameOf(const CommandRow& row) {
  ChangeName name(row.UndoName);
  const menu::MenuItem* item = CurrentItem();
  if (row.UndoOf != UndoSubject::None && item != nullptr) {
    name.Append(" '").Append(item->Name.View().substr(0, SubjectLength)).Append("'");
  }
  return name;
}

bool SameBytes(Bytes a, Bytes b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// The bytes the two records share at the start, and then at the end. Blocks are compared
// whole first: a change of one item leaves tens of kilobytes alike on either side.
std::pair<std::size_t, std::size_t> SharedEnds(Bytes a, Bytes b) {
  constexpr std::size_t Block = 64;
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t prefix = 0;
  while (most - prefix >= Block && std::memcmp(&a[prefix], &b[prefix], Block) == 0) {
    prefix += Block;
  }
  while (prefix < most && a[prefix] == b[prefix]) ++prefix;
  const std::size_t room = most - prefix;
  std::size_t suffix = 0;
  while (room - suffix >= Block &&
         std::memcmp(&a[a.size() - suffix - Block], &b[b.size() - suffix - Block], Block) == 0) {
    suffix += Block;
  }
  while (suffix < room && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  return {prefix, suffix};
}

Bytes Middle(Bytes record, const ChangeEntry& entry) {
  return record.subspan(entry.Prefix, record.size() - entry.Prefix - entry.Suffix);
}

// The pending change, `before` being its record before the command, into the ring.
bool KeepChange(const CommandRow& row, Bytes before, Bytes after) {
  ChangeHistory& h = History();
  ChangeEntry& side = h.Pending;
  const auto [prefix, suffix] = SharedEnds(before, after);
  side.Prefix = static_cast<std::uint32_t>(prefix);
  side.Suffix = static_cast<std::uint32_t>(suffix);
  side.DefaultsHere = Builder().Defaults;
  if (row.UndoOf == UndoSubject::ItemAfter) side.Name = NameOf(row);
  DropForward();
  if (!KeepBytes(Middle(before, side), side.Middle, side.MiddleSize, Drop::Yes) ||
      !KeepBytes(h.PendingPlaces.Bytes(), side.Places, side.PlacesSize, Drop::Yes)) {
    return false;
  }
  ui::HeapPtr<ChangeEntry> entry;
  if (!WithMemory(Drop::Yes, [&] {
        entry = ui::HeapNew<ChangeEntry>(std::move(side));
        return entry != nullptr;
      })) {
    return false;
  }
  if (h.Count == MaxChanges) DropOldest();
  h.HeldBytes += HeldBy(*entry);
  Slot(h.Count) = std::move(entry);
  ++h.Count;
  ++h.Done;
  // The menu and the commands come first: the history keeps no more than what stays free.
  while (h.HeldBytes > ui::HeapTotalFree() && h.Done > 1) {
    DropOldest();
    h.Cut = true;
  }
  return true;
}

bool Changed(const ChangeEntry& side, Bytes before, Bytes after) {
  const BuilderState& s = Builder();
  return s.ChangesMarked != History().ChangesBefore || side.HasMenu != (s.CurrentMenu != nullptr) ||
         side.Empty != s.Empty || side.File.Held || !SameBytes(before, after);
}

enum class Step { Taken, NoMemory, FileRefused };

// The menu built from the other side's record; none, with the error taken, when it could not
// be built.
bool ReadOtherMenu(const ChangeEntry& entry, Bytes record, menu::MenuHandle& menu) {
  if (!entry.HasMenu) return true;
  menu::MenuRecordReader in(record);
  menu = menu::ReadMenuRecords(in, menu::SubmenuRecordSizeV2, nullptr);
  if (menu::MenuError() == menu::ErrorNone && menu) return true;
  menu::FreeMenu(menu);
  return false;
}

template <typename T>
void TakeIfChanged(T& into, const T& there, const T& here) {
  if (there != here) into = there;
}

void TakeChangedDefaults(MenuDefaults& into, const ChangeEntry& entry) {
  const MenuDefaults& there = entry.Defaults;
  const MenuDefaults& here = entry.DefaultsHere;
  for (int i = 0; i < 8; ++i) {
    TakeIfChanged(menu::ColorSlot(into.Colors, i), menu::ColorSlot(there.Colors, i),
                  menu::ColorSlot(here.Colors, i));
  }
  TakeIfChanged(into.Explode, there.Explode, here.Explode);
  TakeIfChanged(into.Shadow, there.Shadow, here.Shadow);
  TakeIfChanged(into.ShadowStyle, there.ShadowStyle, here.ShadowStyle);
  TakeIfChanged(into.Delay, there.Delay, here.Delay);
  TakeIfChanged(into.HelpRow, there.HelpRow, here.HelpRow);
  TakeIfChanged(into.FirstTopRow, there.FirstTopRow, here.FirstTopRow);
  TakeIfChanged(into.Frame, there.Frame, here.Frame);
  TakeIfChanged(into.Orientation, there.Orientation, here.Orientation);
}

// Puts the other side in place: the menu, the places, the defaults, the states.
void PutSideInPlace(const ChangeEntry& entry, menu::MenuHandle menu) {
  BuilderState& s = Builder();
  HideMenus();
  menu::FreeMenu(s.CurrentMenu);
  s.CurrentMenu = std::move(menu);
  DiscardCurrentPath();
  if (s.CurrentMenu) {
    PutMenuPlaces(*s.CurrentMenu, {entry.Places.Data(), entry.PlacesSize}, s.CurrentPath);
    // As HideMenus would have remembered it, so that ShowMenus gives it back.
    const menu::SubmenuNode* last = s.CurrentPath.First.get();
    while (last != nullptr && last->Next) last = last->Next.get();
    if (last != nullptr) s.SavedDelay = last->Entry->Window.Delay;
    menu::SetExplodeDelay(*s.CurrentMenu, 0);
  }
  TakeChangedDefaults(s.Defaults, entry);
  if (!s.CurrentMenu) {
    MarkEmpty();
    MarkMenuMissing();
  } else if (entry.Empty) {
    MarkEmpty();
  } else {
    MarkNotEmpty();
  }
  if (entry.Written && entry.WrittenEpoch == History().LibraryEpoch) {
    MarkWritten();
  } else {
    MarkChanged();
  }
  ShowMenus();
}

Step TakeStep(ChangeEntry& entry) {
  menu::MenuRecordBuffer now;
  if (!EncodeCurrentMenu(now, Drop::No)) return Step::NoMemory;
  const Bytes record = now.Bytes();
  menu::MenuRecordBuffer other;
  other.WriteBytes(record.data(), entry.Prefix);
  other.WriteBytes(entry.Middle.Data(), entry.MiddleSize);
  other.WriteBytes(record.data() + record.size() - entry.Suffix, entry.Suffix);
  ChangeEntry here;
  here.Name = entry.Name;
  here.Prefix = entry.Prefix;
  here.Suffix = entry.Suffix;
  here.Defaults = entry.DefaultsHere;
  here.DefaultsHere = entry.Defaults;
  menu::MenuRecordBuffer places;
  menu::MenuHandle menu;
  if (other.Failed() || !KeepBytes(Middle(record, entry), here.Middle, here.MiddleSize, Drop::No) ||
      !CaptureSide(here, places, entry.File.Held ? &entry.File : nullptr, Drop::No) ||
      !KeepBytes(places.Bytes(), here.Places, here.PlacesSize, Drop::No) ||
      !ReadOtherMenu(entry, other.Bytes(), menu)) {
    return Step::NoMemory;
  }
  if (entry.File.Held && !PutCommandFileBack(entry.File)) {
    menu::FreeMenu(menu);
    return Step::FileRefused;
  }
  PutSideInPlace(entry, std::move(menu));
  ChangeHistory& h = History();
  h.HeldBytes = h.HeldBytes - HeldBy(entry) + HeldBy(here);
  entry = std::move(here);
  return Step::Taken;
}

ChangeName StepText(Step step, std::string_view done, const ChangeEntry& entry,
                    std::string_view noMemory) {
  switch (step) {
    case Step::Taken:
      return ChangeName(done).Append(entry.Name.View());
    case Step::NoMemory:
      return ChangeName(noMemory);
    case Step::FileRefused:
      break;
  }
  return ChangeName("Unable to put back ")
      .Append(menu::DosCommandFileName(entry.File.Key).View())
      .Append(".");
}

}  // namespace

void BeginChange(const CommandRow& row) {
  ChangeHistory& h = History();
  h.Recording = false;
  h.Pending = ChangeEntry{};
  h.Pending.Written = Builder().Written;
  if (row.Undo == UndoRule::None || row.Undo == UndoRule::WritesLibrary) return;
  h.ChangesBefore = Builder().ChangesMarked;
  const menu::MenuItem* item = CurrentItem();
  CommandFileCopy file;
  file.Key = item != nullptr ? item->Key : 0;
  const bool withFile = row.Undo == UndoRule::CommandFile && item != nullptr;
  h.Recording = EncodeCurrentMenu(h.Before, Drop::Yes) &&
                CaptureSide(h.Pending, h.PendingPlaces, withFile ? &file : nullptr, Drop::Yes);
  if (!h.Recording) {
    // The command still runs; only it, and what came before it, cannot be undone.
    h.Pending = ChangeEntry{};
    DropAll();
    return;
  }
  h.Pending.Name = NameOf(row);
  h.Pending.Defaults = Builder().Defaults;
}

void EndChange(const CommandRow& row) {
  ChangeHistory& h = History();
  const BuilderState& s = Builder();
  const bool nowWritten = s.Written && !h.Pending.Written;
  if (row.Undo == UndoRule::WritesLibrary) {
    if (nowWritten) ++h.LibraryEpoch;
    return;
  }
  if (!h.Recording) return;
  h.Recording = false;
  // A file the command left as it was needs no copy.
  if (h.Pending.File.Held && CommandFileIs(h.Pending.File)) h.Pending.File = CommandFileCopy{};
  bool kept = EncodeCurrentMenu(h.After, Drop::Yes);
  if (kept && Changed(h.Pending, h.Before.Bytes(), h.After.Bytes())) {
    if (row.Undo == UndoRule::ReadsLibrary && s.Written) ++h.LibraryEpoch;
    kept = KeepChange(row, h.Before.Bytes(), h.After.Bytes());
  }
  if (!kept) DropAll();
  h.Pending = ChangeEntry{};
}

void ForgetChanges() {
  DropAll();
  ChangeHistory& h = History();
  h.Cut = false;
  h.Before.Release();
  h.After.Release();
  h.PendingPlaces.Release();
}

ChangeName UndoChange() {
  ChangeHistory& h = History();
  if (h.Done == 0) {
    return ChangeName(h.Cut ? "Nothing more to undo: older changes were dropped for memory."
                            : "Nothing to undo.");
  }
  ChangeEntry& entry = *Slot(h.Done - 1);
  const Step step = TakeStep(entry);
  if (step == Step::Taken) --h.Done;
  return StepText(step, "Undone: ", entry, "Not enough memory to undo.");
}

ChangeName RedoChange() {
  ChangeHistory& h = History();
  if (h.Done == h.Count) return ChangeName("Nothing to redo.");
  ChangeEntry& entry = *Slot(h.Done);
  const Step step = TakeStep(entry);
  if (step == Step::Taken) ++h.Done;
  return StepText(step, "Redone: ", entry, "Not enough memory to redo.");
}

void UndoAndSay() {
  ShowNote(UndoChange().View());
}

void RedoAndSay() {
  ShowNote(RedoChange().View());
}

std::size_t ChangesToUndo() {
  return History().Done;
}

std::size_t ChangesToRedo() {
  return History().Count - History().Done;
}

}  // namespace builder
