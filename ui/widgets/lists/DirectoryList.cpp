// The tree buffer holds one record a directory in list order: depth (0 for the root), name
// length, the 32-bit total of its files' sizes (little end first), then the name in lower
// case. Entries are found by walking the records, which a buffer of a few thousand bytes
// makes cheap, and a path by the names of the last record seen at each depth above it.
#include "ui/widgets/lists/DirectoryList.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/dos/DosFile.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// Every level adds a backslash and a name to a path of at most DosMaxPath bytes.
constexpr int MaxDepth = static_cast<int>(DosMaxPath / 2);
constexpr std::uint8_t MarkChar = '>';
constexpr int SizeColumns = 10;  // the largest 32-bit total

struct TreeRecord {
  int Depth = 0;
  std::string_view Name;
  std::uint32_t Size = 0;
};

TreeRecord RecordAt(const DirectoryList& list, std::size_t offset) {
  const std::uint8_t* at = list.Tree.Data() + offset;
  TreeRecord record;
  record.Depth = at[0];
  record.Size = static_cast<std::uint32_t>(at[2] | at[3] << 8 | at[4] << 16) |
                static_cast<std::uint32_t>(at[5]) << 24;
  record.Name = {reinterpret_cast<const char*>(at + DirectoryEntryBytes), at[1]};
  return record;
}

std::size_t RecordBytes(const TreeRecord& record) {
  return DirectoryEntryBytes + record.Name.size();
}

using NamesByDepth = std::array<std::string_view, MaxDepth + 1>;

// Walks the records up to entry `entry` (1-based), keeping the names above it in `names`.
bool FindEntry(const DirectoryList& list, int entry, TreeRecord& found, NamesByDepth* names) {
  if (entry < 1 || entry > list.EntryCount) return false;
  std::size_t offset = 0;
  for (int n = 1;; ++n) {
    found = RecordAt(list, offset);
    if (names != nullptr) (*names)[static_cast<std::size_t>(found.Depth)] = found.Name;
    if (n == entry) return true;
    offset += RecordBytes(found);
  }
}

void StoreSize(DirectoryList& list, std::size_t offset, std::uint32_t size) {
  std::uint8_t* at = list.Tree.Data() + offset + 2;
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(size >> (8 * i));
}

// False when the record does not fit in what is left of the buffer.
bool Append(DirectoryList& list, int depth, std::string_view name, std::size_t& offset) {
  const std::size_t bytes = DirectoryEntryBytes + name.size();
  if (list.TreeUsed + bytes > list.Tree.Size()) return false;
  offset = list.TreeUsed;
  std::uint8_t* at = list.Tree.Data() + offset;
  at[0] = static_cast<std::uint8_t>(depth);
  at[1] = static_cast<std::uint8_t>(name.size());
  StoreSize(list, offset, 0);
  for (std::size_t i = 0; i < name.size(); ++i) {
    at[DirectoryEntryBytes + i] = LowerCp437(static_cast<std::uint8_t>(name[i]));
  }
  list.TreeUsed += bytes;
  ++list.EntryCount;
  return true;
}

struct Walk {
  DirectoryList& List;
  bool Full = false;  // once a directory did not fit, no later one is listed
};

DosError ListChildren(Walk& walk, const DosPathText& path, int depth, std::size_t self) {
  std::uint64_t total = 0;
  const DosError error = DosListDir(path.View(), [&](const DosDirEntry& entry) {
    if (!entry.Directory) {
      total += entry.Size;
      return true;
    }
    // A directory whose path DOS cannot hold is left out, rather than listed cut short.
    const bool root = path.View().back() == '\\';
    if (depth + 1 >= MaxDepth || path.Size() + (root ? 0 : 1) + entry.Name.Size() >= DosMaxPath) {
      return true;
    }
    std::size_t offset = 0;
    if (walk.Full || !Append(walk.List, depth + 1, entry.Name.View(), offset)) {
      walk.Full = true;
      return true;
    }
    DosPathText child = path;
    if (!root) child.Append("\\");
    child.Append(entry.Name.View());
    ListChildren(walk, child, depth + 1, offset);
    return true;
  });
  if (walk.List.TotalSizes) {
    StoreSize(walk.List, self,
              static_cast<std::uint32_t>(std::min<std::uint64_t>(total, 0xFFFFFFFFu)));
  }
  return error;
}

void ClearTree(DirectoryList& list) {
  list.TreeUsed = 0;
  list.EntryCount = 0;
  list.Drive = 0;
  list.CurrentEntry = 0;
}

// "c:\\" and the names from depth 1 down to `depth`, joined by backslashes.
DosPathText PathOf(char drive, const NamesByDepth& names, int depth) {
  DosPathText path;
  path.Append(1, static_cast<char>(LowerCp437(static_cast<std::uint8_t>(drive))));
  path.Append(":\\");
  for (int level = 1; level <= depth; ++level) {
    if (level > 1) path.Append("\\");
    path.Append(names[static_cast<std::size_t>(level)]);
  }
  return path;
}

// One walk over the records, each path built from the names above it.
int FindCurrentEntry(const DirectoryList& list) {
  DosPathText current;
  if (DosGetCurrentDir(list.Drive, current) != DosError::None) return 0;
  NamesByDepth names;
  std::size_t offset = 0;
  for (int entry = 1; entry <= list.EntryCount; ++entry) {
    const TreeRecord record = RecordAt(list, offset);
    names[static_cast<std::size_t>(record.Depth)] = record.Name;
    if (SameIgnoringCase(PathOf(list.Drive, names, record.Depth).View(), current.View())) {
      return entry;
    }
    offset += RecordBytes(record);
  }
  return 0;
}

// The entry as drawn: the mark's column, the name indented by its depth, the size at the
// right end.
bool EntryText(int entry, PickText& text, void* context) {
  const DirectoryList& list = *static_cast<const DirectoryList*>(context);
  TreeRecord record;
  if (!FindEntry(list, entry, record, nullptr)) return false;
  const bool marked = list.MarkCurrent && entry == list.CurrentEntry;
  const std::size_t width = static_cast<std::size_t>(list.List.Setup.EntryWidth);
  text.Clear();
  text.Append(1, marked ? static_cast<char>(MarkChar) : ' ');
  text.Append(static_cast<std::size_t>(record.Depth) * 2, ' ');
  if (record.Depth == 0) {
    text.Append(1, static_cast<char>(LowerCp437(static_cast<std::uint8_t>(list.Drive))));
    text.Append(":\\");
  } else {
    text.Append(record.Name);
  }
  if (list.TotalSizes) {
    FixedText<SizeColumns> size;
    for (std::uint32_t rest = record.Size; size.Empty() || rest > 0; rest /= 10) {
      size.Append(1, static_cast<char>('0' + rest % 10));
    }
    const std::size_t room = width > size.Size() + 1 ? width - size.Size() - 1 : 0;
    text.Resize(room);
    if (width > text.Size() + size.Size()) text.Append(width - text.Size() - size.Size(), ' ');
    for (std::size_t i = size.Size(); i > 0; --i) text.Append(1, size.View()[i - 1]);
  }
  return marked;
}

}  // namespace

int CreateDirectoryList(DirectoryList& list, const DirectoryListSetup& setup) {
  DisposeDirectoryList(list);
  PickListSetup pick;
  pick.Window = setup.Window;
  pick.Colors = setup.Colors;
  pick.Options = setup.Options;
  const int frame = (setup.Options & WindowFramed) != 0 ? 2 : 0;
  pick.EntryWidth = std::max(1, setup.Window.Width() - frame);
  pick.EntryText = EntryText;
  pick.Context = &list;
  pick.Help = setup.Help;
  if (const int status = CreatePickList(list.List, pick); status != PickStatusOk) return status;
  if (setup.TreeBytes > 0 && !list.Tree.Allocate(setup.TreeBytes)) {
    DisposePickList(list.List);
    return PickStatusNoMemory;
  }
  return PickStatusOk;
}

int BuildDirectoryList(DirectoryList& list, char drive) {
  ClearTree(list);
  list.List.Setup.Context = &list;
  const char letter = static_cast<char>(UpperCp437(static_cast<std::uint8_t>(drive)));
  list.Error = 0;
  if (letter < 'A' || letter > 'Z' || !DosDriveExists(letter)) {
    list.Error = DirectoryInvalidDrive;
  } else {
    list.Drive = letter;
    std::size_t root = 0;
    if (Append(list, 0, {}, root)) {
      Walk walk{list};
      DosPathText path;
      path.Append(1, letter);
      path.Append(":\\");
      if (DosError error = ListChildren(walk, path, 0, root); error != DosError::None) {
        list.Error = DirectoryErrorBase + DosErrorNumber(error);
      }
    }
  }
  if (list.Error != 0) ClearTree(list);
  if (list.Drive != 0) list.CurrentEntry = FindCurrentEntry(list);
  SetPickListEntryCount(list.List, list.EntryCount);
  SetPickListChoice(list.List,
                    list.StartOnCurrent && list.CurrentEntry > 0 ? list.CurrentEntry : 1);
  return list.Error;
}

PickCommand RunDirectoryList(DirectoryList& list) {
  list.List.LastCommand = PickCommand::None;
  if (list.Drive == 0) return PickCommand::None;
  list.List.Setup.Context = &list;
  return RunPickList(list.List);
}

DosPathText DirectoryEntryPath(const DirectoryList& list, int entry) {
  NamesByDepth names;
  TreeRecord record;
  if (list.Drive == 0 || !FindEntry(list, entry, record, &names)) return {};
  return PathOf(list.Drive, names, record.Depth);
}

DosPathText DirectoryListPath(const DirectoryList& list) {
  return DirectoryEntryPath(list, PickListChosen(list.List));
}

int DirectoryListError(const DirectoryList& list) {
  return list.Error;
}

void EraseDirectoryList(DirectoryList& list) {
  ErasePickList(list.List);
}

void DisposeDirectoryList(DirectoryList& list) {
  DisposePickList(list.List);
  list.Tree.Release();
  ClearTree(list);
  list.Error = 0;
  list.TotalSizes = false;
  list.MarkCurrent = false;
  list.StartOnCurrent = true;
}

}  // namespace ui
