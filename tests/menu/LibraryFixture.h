// Menu library tests: a fresh engine and headless screen, a fresh host directory mapped as
// drive C:, and library bytes built field by field as the file layout sets them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MenuFixture.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"
#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFault.h"

namespace librarytest {

namespace fs = std::filesystem;

inline constexpr std::string_view Double = "\xC9\xC8\xBB\xBC\xCD\xBA";
inline constexpr std::string_view NoFrame = "\xFF\xFF\xFF\xFF\xFF\xFF";
inline const std::array<std::uint8_t, 8> Colors = {0x1F, 0x1E, 0x17, 0x70, 0x1C, 0x30, 0x18, 0x08};

// Appends fields in the library's byte order.
class Bytes {
 public:
  Bytes& U8(int value) {
    text_ += static_cast<char>(value & 0xFF);
    return *this;
  }
  Bytes& U16(int value) { return U8(value).U8(value >> 8); }
  Bytes& I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return U8(static_cast<int>(bits))
        .U8(static_cast<int>(bits >> 8))
        .U8(static_cast<int>(bits >> 16))
        .U8(static_cast<int>(bits >> 24));
  }
  Bytes& Raw(std::string_view bytes) {
    text_ += bytes;
    return *this;
  }
  Bytes& Short(std::string_view text) { return U8(static_cast<int>(text.size())).Raw(text); }
  // A 13-byte name slot, zero after the text.
  Bytes& Name(std::string_view text) {
    Short(text);
    text_.append(12 - text.size(), '\0');
    return *this;
  }
  const std::string& Text() const { return text_; }
  operator std::string() const { return text_; }  // NOLINT: bytes read as a string

 private:
  std::string text_;
};

struct Box {
  int Left = 5, Top = 3, Right = 20, Bottom = 6, HelpRow = 0, Orientation = 0;
  std::string_view Frame = Double;
  std::string_view Title = {};
  int Framed = 1, Explode = 0, Shadow = 0, Noise = 0, Delay = 15;
};

inline std::string MenuStart(std::string_view keys = {}) {
  return Bytes().U8(0).Short(keys);
}

// Submenu start and mode, with the record of the version given (18 or 20 bytes).
inline std::string SubmenuStart(const Box& box, int version = 2) {
  Bytes bytes;
  bytes.U8(1).U8(box.Left).U8(box.Top).U8(box.Right).U8(box.Bottom).U8(box.HelpRow);
  bytes.U8(box.Orientation).Raw(box.Frame);
  for (std::size_t i = 0; i < (version == 2 ? 8u : 6u); ++i) bytes.U8(Colors[i]);
  bytes.Short(box.Title);
  bytes.U8(5).U8(box.Framed).U8(box.Explode).U8(box.Shadow).U8(box.Noise).U16(box.Delay);
  return bytes;
}

inline std::string Item(int position, int select, std::int32_t key, std::string_view name,
                        std::string_view help = {}) {
  return Bytes().U8(2).U8(position).U8(select).I32(key).Short(name).Short(help);
}

inline const std::string SubmenuEnd = "\x03";
inline const std::string MenuEnd = "\x04";

// A complete menu: one vertical box of `items` items keyed 1, 2, ...
inline std::string SimpleMenu(int items = 2, int version = 2) {
  std::string data = MenuStart() + SubmenuStart(Box{}, version);
  for (int i = 1; i <= items; ++i) data += Item(i, 1, i, "Item " + std::to_string(i));
  return data + SubmenuEnd + MenuEnd;
}

// A library file: identifier, the entries given (name, offset), free entries after them,
// then the data.
inline std::string Library(const std::vector<std::pair<std::string, std::int32_t>>& entries,
                           const std::string& data, std::string_view identifier = "KAVOMENULIB2") {
  Bytes bytes;
  bytes.Name(identifier);
  for (const auto& [name, offset] : entries) bytes.Name(name).I32(offset);
  for (std::size_t i = entries.size(); i < 10; ++i) bytes.Name("").I32(0);
  return bytes.Text() + data;
}

// Menus laid one after another from offset 183, each under its name.
inline std::string LibraryOf(const std::vector<std::pair<std::string, std::string>>& menus,
                             std::string_view identifier = "KAVOMENULIB2") {
  std::vector<std::pair<std::string, std::int32_t>> entries;
  std::string data;
  for (const auto& [name, bytes] : menus) {
    entries.emplace_back(name, static_cast<std::int32_t>(183 + data.size()));
    data += bytes;
  }
  return Library(entries, data, identifier);
}

inline fs::path FixturePath(std::string_view name) {
  return fs::path(__FILE__).parent_path() / "fixtures" / name;
}

class LibraryTest : public menutest::MenuTest {
 protected:
  void SetUp() override { drives_.Start(); }
  void TearDown() override { drives_.Stop(); }

  fs::path Host(std::string_view name) const { return drives_.Root / name; }
  void Put(std::string_view name, const std::string& bytes) const {
    dostest::ScratchDrives::PutFile(Host(name), bytes);
  }
  void PutFixture(std::string_view name) const { fs::copy_file(FixturePath(name), Host(name)); }
  std::string Get(std::string_view name) const {
    return dostest::ScratchDrives::FileBytes(Host(name));
  }
  bool Exists(std::string_view name) const { return fs::exists(Host(name)); }

  // Reads a menu and takes the error code; the menu stays owned here.
  std::uint8_t Read(std::string_view file, std::string_view name) {
    read_ = menu::ReadMenu(file, name, nullptr);
    return menu::MenuError();
  }
  std::uint8_t Write(menu::Menu& m, std::string_view file, std::string_view name) {
    menu::WriteMenu(m, file, name);
    return menu::MenuError();
  }
  std::uint8_t Pack(std::string_view file, std::string_view packed) {
    menu::PackLibrary(file, packed);
    return menu::MenuError();
  }

  // A small menu of one vertical box: `items` items keyed 1, 2, ...
  static menu::MenuHandle SmallMenu(int items = 2, std::string_view first = "Item 1") {
    menu::MenuHandle m = menu::CreateMenu({}, nullptr);
    AddVertical(5, 3, 0, "T");
    for (int i = 1; i <= items; ++i) {
      menu::AddMenuItem(i == 1 ? std::string(first) : "Item " + std::to_string(i),
                        static_cast<std::uint8_t>(i), 1, i, {});
    }
    menu::EndSubmenu();
    menu::ResetCurrentItems(*m);
    return m;
  }

  // A menu far above one buffer's worth: `items` items with 255-character help lines.
  static menu::MenuHandle LargeMenu(int items) {
    menu::MenuHandle m = menu::CreateMenu({}, nullptr);
    AddVertical(1, 1);
    for (int i = 0; i < items; ++i) {
      menu::AddMenuItem("Item " + std::to_string(i), 1, 1, i,
                        std::string(255, static_cast<char>('A' + i % 26)));
    }
    menu::EndSubmenu();
    menu::ResetCurrentItems(*m);
    return m;
  }

  menu::MenuHandle read_;
  dostest::ScratchDrives drives_;
};

}  // namespace librarytest
