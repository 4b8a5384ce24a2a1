// Implements AnswerCommandLine: Pyrolune's own options, then Qt's, which pass
// on untouched to the application object. Anything else is refused before a
// display is opened, so a mistyped option never starts the program.

#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "toolkit/core/application.h"
#include "toolkit/qt/options.h"

namespace pyrolune {
namespace {

constexpr int kExitBadUsage = 2;

// The options of Qt 6's QGuiApplication, its xcb platform and QApplication,
// as they take them: with one dash or two, some with a value after them.
constexpr std::array kQtOptionsWithValue{"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "geometry",
                                         "qwindowtitle",
                                         "title",
                                         "qwindowicon",
                                         "icon",
                                         "session",
                                         "display",
                                         "name",
                                         "visual",
                                         "style",
                                         "stylesheet"};
constexpr std::array kQtFlags{"reverse", "testability", "sync", "nograb", "dograb", "widgetcount"};
// These also take their value after "=".
constexpr std::array kQtOptionsJoined{"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<const char*, N>& names) {
  return std::ranges::find(names, name) != names.end();
}

bool IsJoinedQtOption(std::string_view name) {
  return std::ranges::any_of(kQtOptionsJoined,
                             [name](std::string_view prefix) { return name.starts_with(prefix); });
}

void PrintHelp(const std::string& program) {
  std::printf(
      "Usage: %s [QT-OPTION]...\n"
      "Pyrolune shows the temperature of a glowing body from the peak wavelength\n"
      "of its light, by Wien's displacement law.\n"
      "\n"
      "  -h, --help         print this help and exit\n"
      "      --version      print the version and exit\n"
      "  -display DISPLAY   open the windows on this X display\n"
      "  -platform NAME     use this Qt platform plugin instead of X11\n"
      "\n"
      "The other standard options of a Qt application are accepted too.\n"
      "Pyrolune needs an X11 display; %s.\n"
      "The manual page pyrolune(1) gives the entry rules, exit codes and environment.\n",
      program.c_str(), std::string(tk::qt::kWhereX11IsFound).c_str());
}

int Refuse(const std::string& program, const std::string& why) {
  std::fprintf(stderr, "%s: %s (see %s --help)\n", program.c_str(), why.c_str(), program.c_str());
  return kExitBadUsage;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  const std::string program = tk::ApplicationTitleFromPath(argc > 0 ? argv[0] : "pyrolune");
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") {
      PrintHelp(program);
      return 0;
    }
    if (argument == "--version") {
      std::printf("%s %s\n", program.c_str(), PYROLUNE_VERSION);
      return 0;
    }
    const std::string_view name = tk::qt::QtOptionName(argument);
    if (name.empty()) {
      return Refuse(program, "unexpected argument '" + std::string(argument) + "'");
    }
    if (IsOneOf(name, kQtOptionsWithValue)) {
      if (++i == argc) {
        return Refuse(program, "option '" + std::string(argument) + "' needs a value");
      }
    } else if (!IsOneOf(name, kQtFlags) && !IsJoinedQtOption(name)) {
      return Refuse(program, "unknown option '" + std::string(argument) + "'");
    }
  }
  return std::nullopt;
}

}  // namespace pyrolune
