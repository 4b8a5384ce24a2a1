#pragma once

// How Qt's application object reads its options, for the back end that looks
// for some of them before Qt starts and for the program's command line that
// lets them through. No Qt in here: the command line is answered before Qt is
// loaded.

#include <string_view>

namespace tk::qt {

// The option's name: "-name" and "--name" are the same option. Empty for an
// argument that is no option ("-", "--", or no dash).
inline std::string_view QtOptionName(std::string_view argument) {
  if (!argument.starts_with('-') || argument == "-" || argument == "--") {
    return {};
  }
  return argument.substr(argument.starts_with("--") ? 2 : 1);
}

// Where the program that needs X11 tells the user to find it.
inline constexpr std::string_view kWhereX11IsFound =
    "a Wayland desktop provides one through XWayland";

}  // namespace tk::qt
