// The menu library's fixed layout: a 13-byte identifier, a directory of ten 17-byte entries,
// then the menus' records. The header is kept as its raw 183 bytes, so that whatever an older
// writer left in the unused bytes of a name slot survives a rewrite of the directory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/memory/FixedText.h"

namespace menu {

inline constexpr std::size_t LibraryHeaderSize = 183;
inline constexpr int LibraryEntryCount = 10;
inline constexpr std::size_t NameFieldSize = 13;
inline constexpr std::size_t DirectoryEntrySize = 17;
inline constexpr std::size_t MaxMenuNameLength = 12;
inline constexpr std::uint32_t FirstMenuOffset = 183;

inline constexpr std::size_t SubmenuRecordSizeV1 = 18;
inline constexpr std::size_t SubmenuRecordSizeV2 = 20;
inline constexpr std::size_t SubmenuModeSize = 6;
inline constexpr std::size_t ItemRecordSize = 6;

enum : std::uint8_t {
  TagMenuStart = 0,
  TagSubmenuStart = 1,
  TagItem = 2,
  TagSubmenuEnd = 3,
  TagMenuEnd = 4,
  TagSubmenuMode = 5,
};

// Deepest nesting of submenus a library may hold. Every open level is a box on screen, and no
// text screen has 64 rows or columns to spare for that many boxes, so no menu that can be
// used is refused; the bound keeps reading, walking and freeing a damaged tree shallow.
inline constexpr int MaxSubmenuDepth = 64;

inline constexpr std::uint8_t DeletedMarker = 0xFF;

using MenuName = ui::FixedText<MaxMenuNameLength>;

// The name as stored and compared: its first 12 characters, upper-cased by the CP437 rule.
MenuName ReduceMenuName(std::string_view name);
// A name a menu can be stored under: not empty and not the deleted marker.
bool IsUsableMenuName(std::string_view reduced);

enum class EntryState { Free, Deleted, InUse };

struct LibraryHeader {
  std::array<std::uint8_t, LibraryHeaderSize> Bytes{};
  std::size_t SubmenuRecordSize = SubmenuRecordSizeV2;
};

// A header with an empty directory: version 2 for a new library, or the version of the
// records given (a packed copy keeps its library's).
LibraryHeader NewLibraryHeader(std::size_t submenuRecordSize = SubmenuRecordSizeV2);
// Reads the version from the identifier; false when it is neither version's.
bool RecogniseLibraryHeader(LibraryHeader& header);
int LibraryVersion(const LibraryHeader& header);

// Entries are numbered 1 to 10. A name slot whose length byte says more than 12 is damaged;
// its name reads as cut to the slot.
std::string_view EntryName(const LibraryHeader& header, int entry);
bool EntryNameFits(const LibraryHeader& header, int entry);
std::int32_t EntryOffset(const LibraryHeader& header, int entry);
EntryState StateOfEntry(const LibraryHeader& header, int entry);
// Stores the length and text of the name (the slot's other bytes stay) and the offset.
void SetEntryName(LibraryHeader& header, int entry, std::string_view name);
void SetEntryOffset(LibraryHeader& header, int entry, std::int32_t offset);
void MarkEntryDeleted(LibraryHeader& header, int entry);
// The first entry whose name equals `name` byte for byte, 0 for none.
int FindEntry(const LibraryHeader& header, std::string_view name);

// Where each entry's menu lies in a file of `fileSize` bytes. Sizes are full 32-bit values.
struct LibraryLayout {
  std::array<std::uint32_t, LibraryEntryCount> Offset{};
  std::array<std::uint32_t, LibraryEntryCount> Size{};
  int Entries = 0;  // entries in use or deleted: entries 1 to Entries
};

// Checks the directory against the rules writing and packing rely on: entries in use or
// deleted form a run from entry 1, names fit their slots, and offsets start in the data area,
// rise, and lie inside the file. Gives the error code: 0, 5 for a menu that would start at or
// beyond the end of the file, 8 for any other breach.
std::uint8_t CheckLibraryLayout(const LibraryHeader& header, std::uint32_t fileSize,
                                LibraryLayout& layout);
// The same check for the one entry a reader needs: 0, 5 or 8 as above.
std::uint8_t CheckEntryOffset(std::int32_t offset, std::uint32_t fileSize);

}  // namespace menu
