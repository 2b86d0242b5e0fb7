// The library header in its raw bytes: identifier, directory entries, name reduction and the
// checks of a directory that came from a disk and may be damaged.
#include "menu/LibraryFormat.h"

#include "ui/screen/Cp437.h"

namespace menu {
namespace {

constexpr std::string_view IdentifierV1 = "KAVOMENULIB1";
constexpr std::string_view IdentifierV2 = "KAVOMENULIB2";

// Entries count from 1, so entry 1 starts right after the identifier's field; 0 is not a valid
// entry.
std::size_t EntryStart(int entry) {
  return NameFieldSize + static_cast<std::size_t>(entry - 1) * DirectoryEntrySize;
}

// A slot is a length byte followed by the characters. A damaged length such as 200 is cut to 12,
// which keeps the view inside the slot. The view points into the header and changes with it.
std::string_view NameSlot(const LibraryHeader& header, std::size_t start) {
  std::size_t length = header.Bytes[start];
  if (length > MaxMenuNameLength) length = MaxMenuNameLength;
  return {reinterpret_cast<const char*>(&header.Bytes[start + 1]), length};
}

// Bytes behind a shorter name are left alone: MENU written over LONGNAME leaves NAME behind it,
// which readers ignore because they go by the length byte.
void SetNameSlot(LibraryHeader& header, std::size_t start, std::string_view name) {
  const std::size_t length = name.size() < MaxMenuNameLength ? name.size() : MaxMenuNameLength;
  header.Bytes[start] = static_cast<std::uint8_t>(length);
  for (std::size_t i = 0; i < length; ++i) {
    header.Bytes[start + 1 + i] = static_cast<std::uint8_t>(name[i]);
  }
}

}  // namespace

// Gives the form in which names are compared: cut to 12 characters, then upper case, so "quarterly
// report" becomes "QUARTERLY RE". Names that differ only after the twelfth character become the
// same.
MenuName ReduceMenuName(std::string_view name) {
  if (name.size() > MaxMenuNameLength) name = name.substr(0, MaxMenuNameLength);
  std::array<char, MaxMenuNameLength> upper{};
  for (std::size_t i = 0; i < name.size(); ++i) {
    upper[i] = static_cast<char>(ui::UpperCp437(static_cast<std::uint8_t>(name[i])));
  }
  return MenuName(std::string_view(upper.data(), name.size()));
}

// Both refused names have a meaning in the directory: an empty one marks a free entry, a single FF
// byte a deleted one.
bool IsUsableMenuName(std::string_view reduced) {
  return !reduced.empty() && reduced != std::string_view("\xFF", 1);
}

LibraryHeader NewLibraryHeader(std::size_t submenuRecordSize) {
  LibraryHeader header;
  // Any size other than that of version 1 gives a version 2 header.
  const bool v1 = submenuRecordSize == SubmenuRecordSizeV1;
  SetNameSlot(header, 0, v1 ? IdentifierV1 : IdentifierV2);
  header.SubmenuRecordSize = v1 ? SubmenuRecordSizeV1 : SubmenuRecordSizeV2;
  return header;
}

// The length byte is tested raw because NameSlot would cut an oversized one to 12 and let it pass.
// The record size is set only on success, and LibraryVersion depends on it.
bool RecogniseLibraryHeader(LibraryHeader& header) {
  // The identifier is compared as the short string it is, not as all 13 bytes.
  if (header.Bytes[0] != MaxMenuNameLength) return false;
  const std::string_view identifier = NameSlot(header, 0);
  if (identifier == IdentifierV1) {
    header.SubmenuRecordSize = SubmenuRecordSizeV1;
  } else if (identifier == IdentifierV2) {
    header.SubmenuRecordSize = SubmenuRecordSizeV2;
  } else {
    return false;
  }
  return true;
}

int LibraryVersion(const LibraryHeader& header) {
  return header.SubmenuRecordSize == SubmenuRecordSizeV1 ? 1 : 2;
}

std::string_view EntryName(const LibraryHeader& header, int entry) {
  return NameSlot(header, EntryStart(entry));
}

// Looks at the raw length byte, since EntryName hides an oversized one by cutting it.
bool EntryNameFits(const LibraryHeader& header, int entry) {
  return header.Bytes[EntryStart(entry)] <= MaxMenuNameLength;
}

std::int32_t EntryOffset(const LibraryHeader& header, int entry) {
  const std::size_t at = EntryStart(entry) + NameFieldSize;
  // Put together from the low byte up, whatever the byte order of the host: 34 12 00 00 gives hex
  // 1234. A set top bit gives a negative offset, which CheckEntryOffset refuses.
  const std::uint32_t value = static_cast<std::uint32_t>(header.Bytes[at]) |
                              static_cast<std::uint32_t>(header.Bytes[at + 1]) << 8 |
                              static_cast<std::uint32_t>(header.Bytes[at + 2]) << 16 |
                              static_cast<std::uint32_t>(header.Bytes[at + 3]) << 24;
  return static_cast<std::int32_t>(value);
}

EntryState StateOfEntry(const LibraryHeader& header, int entry) {
  const std::size_t start = EntryStart(entry);
  if (header.Bytes[start] == 0) return EntryState::Free;
  // The length must be 1 as well: a longer name that merely begins with the marker is in use.
  if (header.Bytes[start] == 1 && header.Bytes[start + 1] == DeletedMarker) {
    return EntryState::Deleted;
  }
  return EntryState::InUse;
}

void SetEntryName(LibraryHeader& header, int entry, std::string_view name) {
  SetNameSlot(header, EntryStart(entry), name);
}

void SetEntryOffset(LibraryHeader& header, int entry, std::int32_t offset) {
  const std::size_t at = EntryStart(entry) + NameFieldSize;
  const auto value = static_cast<std::uint32_t>(offset);
  for (int i = 0; i < 4; ++i) header.Bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Only the name changes. The offset stays, so CheckLibraryLayout can still tell where the menu
// before it ends.
void MarkEntryDeleted(LibraryHeader& header, int entry) {
  SetEntryName(header, entry, std::string_view("\xFF", 1));
}

// Returns the first match, or 0 for none. The comparison is exact, so the name must already be
// reduced; an empty name would match the first free entry.
int FindEntry(const LibraryHeader& header, std::string_view name) {
  for (int entry = 1; entry <= LibraryEntryCount; ++entry) {
    // A damaged slot longer than 12 can equal no reduced name.
    if (EntryNameFits(header, entry) && EntryName(header, entry) == name) return entry;
  }
  return 0;
}

std::uint8_t CheckEntryOffset(std::int32_t offset, std::uint32_t fileSize) {
  // Comes first so that negative offsets are gone before the cast to unsigned below.
  if (offset < static_cast<std::int32_t>(FirstMenuOffset)) return 8;
  if (static_cast<std::uint32_t>(offset) >= fileSize) return 5;
  return 0;
}

// Accepts a directory only if its entries fill the slots from 1 without a gap and their offsets
// rise strictly. Deleted entries count too, as their bytes still take up room in the file. Use the
// layout only when the result is 0, because a failure can leave it partly filled.
std::uint8_t CheckLibraryLayout(const LibraryHeader& header, std::uint32_t fileSize,
                                LibraryLayout& layout) {
  layout = LibraryLayout{};
  int used = 0;
  for (int entry = 1; entry <= LibraryEntryCount; ++entry) {
    if (!EntryNameFits(header, entry)) return 8;
    if (StateOfEntry(header, entry) == EntryState::Free) continue;
    // With entries 1 and 3 taken and 2 free, used is 1 at entry 3 where 2 is needed.
    if (used != entry - 1) return 8;  // a menu after a free entry
    const std::int32_t offset = EntryOffset(header, entry);
    if (const std::uint8_t code = CheckEntryOffset(offset, fileSize)) return code;
    if (used > 0 && static_cast<std::uint32_t>(offset) <= layout.Offset[used - 1]) return 8;
    layout.Offset[used++] = static_cast<std::uint32_t>(offset);
  }
  for (int i = 0; i < used; ++i) {
    // A menu reaches to the next offset, the last one to the end of the file: offsets 1000 and
    // 1500 in a file of 2100 bytes give sizes 500 and 600.
    const std::uint32_t end = i + 1 < used ? layout.Offset[i + 1] : fileSize;
    layout.Size[i] = end - layout.Offset[i];
  }
  layout.Entries = used;
  return 0;
}

}  // namespace menu
