#include "RuntimeOptions.h"

namespace runtime {
namespace {

RuntimeOptions Only(RuntimeAction action) {
  RuntimeOptions options;
  options.Action = action;
  return options;
}

RuntimeOptions Refused(std::string problem) {
  RuntimeOptions options;
  options.Action = RuntimeAction::BadUsage;
  options.Problem = std::move(problem);
  return options;
}

}  // namespace

RuntimeOptions ParseRuntimeOptions(std::span<const std::string_view> arguments) {
  RuntimeOptions options;
  bool modeGiven = false;
  bool fileGiven = false;
  bool optionsEnded = false;
  for (std::string_view argument : arguments) {
    if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      if (argument == "--") {
        optionsEnded = true;
        continue;
      }
      if (argument == "--help" || argument == "-h") return Only(RuntimeAction::Help);
      if (argument == "--version") return Only(RuntimeAction::Version);
      RuntimeAction action = RuntimeAction::Run;
      RuntimeMode mode = RuntimeMode::Commands;
      if (argument == "--choose") {
        mode = RuntimeMode::Choose;
      } else if (argument == "--dos") {
        mode = RuntimeMode::Dos;
      } else if (argument == "--check") {
        action = RuntimeAction::Check;
      } else {
        return Refused("unknown option '" + std::string(argument) + "'");
      }
      if (modeGiven) return Refused("only one of --choose, --dos and --check can be given");
      modeGiven = true;
      options.Action = action;
      options.Mode = mode;
      continue;
    }
    if (fileGiven) return Refused("only one menu file can be given");
    fileGiven = true;
    options.File = std::string(argument);
  }
  if (options.File.empty()) return Refused("the menu file name is empty");
  return options;
}

}  // namespace runtime
