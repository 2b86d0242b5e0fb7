// orlanlib: menu libraries from the shell. Arguments are checked here; the commands do the
// work. Exit status 0 on success, 1 when a command fails, 2 for a command line it cannot use.
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>

#include "Commands.h"
#include "ui/dos/DosFile.h"

namespace {

constexpr const char* Usage =
    "Usage: orlanlib list LIB\n"
    "       orlanlib dump LIB NAME\n"
    "       orlanlib copy LIB NAME TOLIB [NEWNAME]\n"
    "       orlanlib pack LIB\n"
    "       orlanlib --help | --version\n";

constexpr const char* Help =
    "Menu libraries (such as MENU.LIB) hold up to ten menus, each under a name of\n"
    "at most 12 characters; names are compared without regard to case.\n"
    "\n"
    "  list LIB                       the version and the ten directory entries\n"
    "  dump LIB NAME                  the menu NAME as text: every submenu and item\n"
    "  copy LIB NAME TOLIB [NEWNAME]  store the menu NAME in TOLIB (under NEWNAME);\n"
    "                                 TOLIB is created when it does not exist\n"
    "  pack LIB                       drop replaced menus; the old library is kept as\n"
    "                                 LIB with the extension .BAK\n"
    "\n"
    "A damaged library is reported and never changed.\n"
    "Exit status: 0 success, 1 failure, 2 a command line that cannot be used.\n";

int BadUsage(const char* why) {
  std::fprintf(stderr, "orlanlib: %s\n%s", why, Usage);
  return orlanlib::ExitUsage;
}

int Run(int argc, char** argv) {
  if (argc < 2) return BadUsage("no command given");
  const std::string_view command = argv[1];
  const int operands = argc - 2;
  if (command == "--help" || command == "-h") {
    std::printf("%s\n%s", Usage, Help);
    return orlanlib::ExitSuccess;
  }
  if (command == "--version") {
    std::printf("orlanlib (OrlanMenu) %s\n", ORLAN_VERSION);
    return orlanlib::ExitSuccess;
  }
  if (command == "list" && operands == 1) return orlanlib::ListCommand(argv[2]);
  if (command == "dump" && operands == 2) return orlanlib::DumpCommand(argv[2], argv[3]);
  if (command == "copy" && (operands == 3 || operands == 4)) {
    return orlanlib::CopyCommand(
        argv[2], argv[3], argv[4],
        operands == 4 ? std::optional<std::string_view>(argv[5]) : std::nullopt);
  }
  if (command == "pack" && operands == 1) return orlanlib::PackCommand(argv[2]);
  if (command == "list" || command == "dump" || command == "copy" || command == "pack") {
    return BadUsage("wrong number of operands");
  }
  return BadUsage("unknown command");
}

// A listing or dump that did not reach its file (a full disk, say) is a failure.
int Finish(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  std::fputs("orlanlib: standard output: write error\n", stderr);
  return orlanlib::ExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  ui::DosKeepFileSizeLimitFromEndingWrites();
  try {
    return Finish(Run(argc, argv));
  } catch (const std::bad_alloc&) {
    std::fputs("orlanlib: not enough memory\n", stderr);
    return orlanlib::ExitFailure;
  }
}
