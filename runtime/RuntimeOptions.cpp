/*
 * Turns the arguments into a RuntimeOptions in two passes. OptionReader first takes out the modes
 * and settings it finds in the two tables, noting which were given and the first reason to refuse;
 * what remains goes to the common command line reader, which needs to know by then whether --items
 * was among them. Combinations are checked once everything has been read, because options may come
 * in any order. The same tables feed the --help text. A caller must look at ExitStatus first: when
 * it is set, the other fields may be only partly filled in.
 */
#include "RuntimeOptions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "menu/MenuCommandKeys.h"
#include "menu/RunMenu.h"
#include "ui/program/CommandLine.h"

namespace runtime {
namespace {

// ModeOf indexes this table by the mode's number, while ModeNamed searches it by option, so both
// the order and the option texts matter.
constexpr ModeRow Modes[] = {
    {RuntimeMode::Commands,
     "",
     "runs the item's command lines as one /bin/sh script in\n"
     "the folder of FILE, then shows the menu again",
     {"", "choosing an item runs its commands; the menu comes back"},
     ExitDone,
     ExitError},
    {RuntimeMode::Choose,
     "--choose",
     "prints the item's key on standard output; the screen\n"
     "goes to the terminal, so that key=$(omenu --choose) works",
     {"", "choosing an item ends the menu; its key is printed"},
     ExitLeftChoose,
     ExitError},
    {RuntimeMode::Dos, "--dos",
     "writes the item's command lines as omenudos.bat (CR LF,\n"
     "code page 437) in the folder of FILE, for the launcher\n"
     "OMENUBAT.BAT",
     menu::LauncherChoiceLine, ExitLeftDos, ExitErrorDos},
    {RuntimeMode::Check,
     "--check",
     "reads FILE and reports its first error, without the\nscreen",
     {"", ""},
     ExitDone,
     ExitError},
};

// Runs at compile time: a row out of its place stops the build instead of giving a mode another
// mode's texts and exit statuses.
constexpr bool ModesInOrder() {
  for (std::size_t i = 0; i < std::size(Modes); ++i) {
    if (static_cast<std::size_t>(Modes[i].Mode) != i) return false;
  }
  return true;
}
static_assert(ModesInOrder(), "the mode table follows RuntimeMode");

// One bit for each mode, so that a setting can name several: Commands is 1, Choose 2, Dos 4 and
// Check 8, which makes Screens 7.
constexpr unsigned Bit(RuntimeMode mode) {
  return 1u << static_cast<unsigned>(mode);
}
constexpr unsigned Screens =
    Bit(RuntimeMode::Commands) | Bit(RuntimeMode::Choose) | Bit(RuntimeMode::Dos);

// A setting's value read into the options; a refusal's reason, or empty.
using TakeSetting = std::string_view (*)(RuntimeOptions& options, std::string_view value);

// A row serves three uses: Option and Take read the setting, Value and About make its help entry,
// and Modes with ModesText decide and word the refusal in a mode it does not fit.
struct SettingRow {
  std::string_view Option;
  std::string_view Value;  // its value's name in --help; empty: the option takes none
  std::string_view About;
  unsigned Modes;  // the modes it can be given with
  std::string_view ModesText;
  TakeSetting Take;
};

// Only the form's name is checked here. Whether it suits --items has to wait for
// OptionReader::Check, as --items may come later on the line.
std::string_view TakePrint(RuntimeOptions& options, std::string_view value) {
  if (value == "key") {
    options.Print = PrintForm::Key;
  } else if (value == "name") {
    options.Print = PrintForm::Name;
  } else if (value == "path") {
    options.Print = PrintForm::Path;
  } else {
    return "--print takes key, name or path";
  }
  return {};
}

std::string_view TakeIdle(RuntimeOptions& options, std::string_view value) {
  constexpr unsigned MaxIdle = 24 * 60 * 60;
  unsigned seconds = 0;
  for (char ch : value) {
    // The size test comes before the multiplication, so seconds is at most 86400 there and the
    // result at most 864009: a long row of digits is refused before it can overflow.
    if (ch < '0' || ch > '9' || seconds > MaxIdle) return "--idle takes a number of seconds";
    seconds = seconds * 10 + static_cast<unsigned>(ch - '0');
  }
  // Catches what the loop lets through: no digits at all, zero, and a last digit that passes the
  // limit. For 86401 the loop ends normally and the value is refused here.
  if (value.empty() || seconds == 0 || seconds > MaxIdle) {
    return "--idle takes a number of seconds from 1 to 86400";
  }
  options.IdleSeconds = seconds;
  return {};
}

// A row's position is also its bit in OptionReader::given_, worked out from its address, so rows
// can be moved freely; their order shows only in the help and in which misfit is reported first.
constexpr SettingRow Settings[] = {
    {"--print", "FORM", "with --choose: key (the default), name, or path\n(Files/Back up)",
     Bit(RuntimeMode::Choose), "--choose", TakePrint},
    {"--items", "",
     "with --choose: a menu of the texts given in place of\n"
     "FILE; the 1-based place of the one chosen is printed",
     Bit(RuntimeMode::Choose), "--choose",
     [](RuntimeOptions& o, std::string_view) {
       o.QuickMenu = true;
       return std::string_view();
     }},
    {"--title", "TEXT", "with --items: the title of the menu's box", Bit(RuntimeMode::Choose),
     "--choose",
     [](RuntimeOptions& o, std::string_view v) {
       o.Title = v;
       return std::string_view();
     }},
    {"--kiosk", "",
     "Esc at the top does not leave; only an item with #leave\n"
     "or the terminal going away ends the menu; no shell for\n"
     "the commands (see omenu(1) for what this does not hold)",
     Bit(RuntimeMode::Commands) | Bit(RuntimeMode::Dos), "running the commands, or with --dos",
     [](RuntimeOptions& o, std::string_view) {
       o.Kiosk = true;
       return std::string_view();
     }},
    {"--idle", "SECONDS", "after that long without a key, the menu goes back to\nits top", Screens,
     "a mode with the screen", TakeIdle},
    {"--log", "FILE|syslog",
     "a line for each item chosen added to FILE, or with\nsyslog to the system log", Screens,
     "a mode with the screen",
     [](RuntimeOptions& o, std::string_view v) {
       if (v.empty()) return std::string_view("--log takes a file name or syslog");
       o.Log = v;
       return std::string_view();
     }},
};
// Shifting a 32-bit unsigned by 32 or more is undefined, so a 33rd row would need a wider type for
// given_.
static_assert(std::size(Settings) <= 32, "the settings given are the bits of an unsigned");

// Written by hand, unlike the option lists of the help, so a new row in a table needs an edit here
// too.
constexpr std::string_view Usage =
    "Usage: omenu [--choose [--print FORM] | --dos] [--kiosk] [--idle SECONDS]\n"
    "             [--log FILE|syslog] [FILE]\n"
    "       omenu --choose --items TEXT... [--title TEXT] [--print key|name]\n"
    "       omenu --check [FILE]\n"
    "       omenu [--help | --version]\n";

constexpr std::string_view About =
    "Shows the menu of a menu source file (FILE, default MENU.CFG in the current\n"
    "directory) as the builder orlanbld generates it, and acts on the item chosen.\n"
    "An item's command lines may begin with questions (#ask NAME Prompt, #confirm\n"
    "Prompt), asked first; the answers reach the commands as environment variables.\n"
    "See menu-source(5).\n"
    "\n";

// The numbers repeat the Exit constants of the header and have to be changed together with them.
constexpr std::string_view Statuses =
    "\n"
    "Exit status: 0 an item chosen, Esc at the top without --choose or --dos, or\n"
    "a file --check can read; 1 Esc at the top with --choose; 16 Esc at the top with\n"
    "--dos; 2 a command line, menu file or terminal that cannot be used, or memory\n"
    "run out; with --dos every failure, a command line's included, is 17, so that\n"
    "the launcher stops. See omenu(1).\n";

// "  --option VALUE" in a column, then the text, its later lines under the first.
void ListOption(std::string& help, std::string_view option, std::string_view text) {
  constexpr std::size_t Column = 22;
  std::string head = "  " + std::string(option);
  // At least one blank always follows the option: a head of 10 characters is padded to 22, while
  // one of 25 becomes 26 and pushes only its own first line to the right.
  head.resize(std::max(head.size() + 1, Column), ' ');
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // On the last line end is npos, and substr cuts the huge length down to what is left of the
    // text.
    help += head + std::string(text.substr(start, end - start)) + "\n";
    if (end == std::string_view::npos) break;
    head.assign(Column, ' ');
    start = end + 1;
  }
}

std::string HelpText() {
  std::string help(About);
  for (const ModeRow& mode : Modes) {
    ListOption(help, mode.Option.empty() ? "(no option)" : mode.Option, mode.About);
  }
  help += "\nSettings:\n";
  for (const SettingRow& setting : Settings) {
    std::string option(setting.Option);
    if (!setting.Value.empty()) option.append(" ").append(setting.Value);
    ListOption(help, option, setting.About);
  }
  help += "\nKeys:\n";
  for (const ui::KeyHelpLine& key : menu::DefaultMenuKeyHelp()) {
    ListOption(help, key.Keys, key.Text);
  }
  ListOption(help, ui::RepaintKeyLine.Keys, ui::RepaintKeyLine.Text);
  ListOption(help, ui::HelpKeyLine.Keys, ui::HelpKeyLine.Text);
  return help + std::string(Statuses);
}

const ui::ProgramDescription& Program(bool quickMenu) {
  // Initialised before the two descriptions that use it. All three are static, so the reference
  // returned stays good until the program ends.
  static const std::string help = HelpText();
  static const ui::ProgramDescription file{
      .Name = "omenu", .Usage = Usage, .Help = help, .MaxOperands = 1};
  static const ui::ProgramDescription quick{.Name = "omenu",
                                            .Usage = Usage,
                                            .Help = help,
                                            .MaxOperands = std::numeric_limits<int>::max()};
  // The two differ only in their operands: at most one menu file, or as many item texts as are
  // given.
  return quickMenu ? quick : file;
}

const ModeRow* ModeNamed(std::string_view option) {
  for (const ModeRow& mode : Modes) {
    // The mode without an option is passed over; otherwise an empty argument would select it
    // instead of being left as an operand.
    if (!mode.Option.empty() && mode.Option == option) return &mode;
  }
  return nullptr;
}

const SettingRow* SettingNamed(std::string_view option) {
  for (const SettingRow& setting : Settings) {
    if (setting.Option == option) return &setting;
  }
  return nullptr;
}

// The settings of the command line taken and checked; a refusal's reason, or empty.
class OptionReader {
 public:
  // Keeps a reference and writes to the options as it reads, so they must outlive the reader and
  // may already be changed when a refusal is found.
  explicit OptionReader(RuntimeOptions& options) : options_(options) {}

  // Takes argv[at] (and its value) when it is a mode or a setting; the arguments it used.
  int Take(int argc, const char* const* argv, int at) {
    const std::string_view argument = argv[at];
    if (const ModeRow* mode = ModeNamed(argument)) {
      ++modes_;
      // Stays set when a later mode replaces this one: after "--dos --check" Mode is Check, yet
      // the refusal must still end with the launcher's status.
      dosGiven_ = dosGiven_ || mode->Mode == RuntimeMode::Dos;
      options_.Mode = mode->Mode;
      return 1;
    }
    // Only the first '=' divides, so "--log=a=b" gives the value "a=b". Without one, substr takes
    // the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const SettingRow* setting = SettingNamed(argument.substr(0, equals));
    // Nothing used: the caller keeps the argument for the common reader, which deals with operands
    // and unknown options.
    if (setting == nullptr) return 0;
    given_ |= 1u << static_cast<unsigned>(setting - Settings);
    std::string_view value;
    int used = 1;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
      // Take still runs after this, which does no harm: the reason noted first is the one kept,
      // and a refusal ends the program.
      if (setting->Value.empty()) Refuse(std::string(setting->Option) + " takes no value");
    } else if (!setting->Value.empty()) {
      if (at + 1 >= argc) {
        Refuse(std::string(setting->Option) + " needs " + std::string(setting->Value));
        return 1;
      }
      value = argv[at + 1];
      used = 2;
    }
    const std::string_view why = setting->Take(options_, value);
    if (!why.empty()) Refuse(std::string(why));
    return used;
  }

  // --dos anywhere: every refusal must stop the launcher.
  bool DosGiven() const { return dosGiven_; }

  // What the modes and settings given together cannot do; empty when they can.
  std::string Check() const {
    // Faults of a single argument go first, as the checks below would judge settings that were not
    // properly read.
    if (!why_.empty()) return why_;
    if (modes_ > 1) return "only one of --choose, --dos and --check can be given";
    for (const SettingRow& setting : Settings) {
      const bool given = (given_ & (1u << static_cast<unsigned>(&setting - Settings))) != 0;
      // With --choose --kiosk, the modes of --kiosk are 1 | 4 = 5 and Choose is 2; they share no
      // bit, so --kiosk is refused.
      if (given && (setting.Modes & Bit(options_.Mode)) == 0) {
        return std::string(setting.Option) + " goes with " + std::string(setting.ModesText);
      }
    }
    if (!options_.Title.empty() && !options_.QuickMenu) return "--title goes with --items";
    // A path is made of the menus leading to an item, and a quick menu has just the one box.
    if (options_.QuickMenu && options_.Print == PrintForm::Path) {
      return "--print path needs a menu file";
    }
    return {};
  }

 private:
  void Refuse(std::string why) {
    // The first reason wins, so the message is about the leftmost faulty argument.
    if (why_.empty()) why_ = std::move(why);
  }

  RuntimeOptions& options_;
  int modes_ = 0;
  bool dosGiven_ = false;
  unsigned given_ = 0;
  std::string why_;
};

}  // namespace

std::span<const ModeRow> RuntimeModes() {
  return Modes;
}

const ModeRow& ModeOf(RuntimeMode mode) {
  return Modes[static_cast<std::size_t>(mode)];
}

RuntimeOptions ReadRuntimeOptions(int argc, const char* const* argv) {
  // The modes and settings are taken out here; what is left is read as every program reads it.
  RuntimeOptions options;
  OptionReader reader(options);
  std::vector<const char*> rest;
  bool optionsEnded = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i > 0 && !optionsEnded) {
      // Set before Take sees the "--" itself, which matches no row and so stays in rest for the
      // common reader. From the next argument on, even "--dos" is an operand.
      optionsEnded = argument == "--";
      if (const int used = reader.Take(argc, argv, i)) {
        // The loop adds one itself, so a setting with a separate value (used is 2) skips just one
        // more here.
        i += used - 1;
        continue;
      }
    }
    // The program's name at index 0 comes this way too, keeping rest in the shape of an argv.
    rest.push_back(argv[i]);
  }
  // Chosen only after the loop, since --items may stand after its texts.
  const ui::ProgramDescription& program = Program(options.QuickMenu);
  const ui::CommandLine line =
      ui::ReadCommandLine(static_cast<int>(rest.size()), rest.data(), program);
  const std::string why = reader.Check();
  if (line.ExitStatus) {
    // A status from the common reader, such as that of --help, goes before the refusals found
    // here.
    options.ExitStatus = line.ExitStatus;
  } else if (!why.empty()) {
    options.ExitStatus = ui::RefuseCommandLine(program, why);
  } else if (options.QuickMenu) {
    options.Items.assign(line.Operands.begin(), line.Operands.end());
    if (options.Items.empty()) {
      options.ExitStatus = ui::RefuseCommandLine(program, "--items needs at least one text");
    }
  } else if (!line.Operands.empty()) {
    // Without an operand this is passed by and File keeps its default, MENU.CFG; an operand that
    // is given but empty is refused.
    options.File = std::string(line.Operands.front());
    if (options.File.empty()) {
      options.ExitStatus = ui::RefuseCommandLine(program, "the menu file name is empty");
    }
  }
  // Below 16 the launcher would start the menu again, refused as often as it is started.
  if (reader.DosGiven() && options.ExitStatus.value_or(ExitDone) != ExitDone) {
    // An unset status counts as 0 in the test, so a good command line still runs the menu and
    // --help keeps its 0, while a refusal's 2 becomes 17.
    options.ExitStatus = ExitErrorDos;
  }
  return options;
}

}  // namespace runtime
