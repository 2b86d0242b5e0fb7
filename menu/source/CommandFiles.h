// The command lines of each item from the DOS command files OMENUDOS.n of one folder, for
// the generator: the builder's current directory, or the folder beside a library.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "menu/source/DosCommandFile.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/dos/DosTextFile.h"

namespace menu {

class CommandFiles final : public SourceCommandLines {
 public:
  // `folder` is empty for the current directory, or a DOS path that a file name may follow
  // ("C:\", "C:\MENUS\"). The folder is listed once, here.
  explicit CommandFiles(std::string_view folder = {});
  // False when the item's file is not there: an item without commands. A file that is there
  // but cannot be read gives false too, and the first such one is kept for `Failure`.
  bool Find(ItemKey key) override;
  std::size_t Count() const override { return lines_.Count(); }
  std::string_view Line(std::size_t index) const override { return lines_.Line(index); }
  // The first command file that is there but could not be read (None: every file was read),
  // which fails the text written with it.
  ui::DosError Failure() const { return failure_; }
  std::string_view FailedFile() const { return failedFile_; }

 private:
  bool MayExist(ItemKey key) const;
  void Note(std::string_view name);

  std::string folder_;
  // "0".."999" at 0..999, "-1".."-99" at 1001..1099: the extensions keys give.
  std::array<bool, 1100> present_{};
  bool listed_ = false;
  ui::DosTextLines lines_;
  ui::DosError failure_ = ui::DosError::None;
  std::string failedFile_;
};

}  // namespace menu
