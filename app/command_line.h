#pragma once

// The Linux program's command line: its own --help and --version, answered
// without a display, and the refusal of anything that is neither one of them
// nor an option Qt's application object takes.

#include <optional>

namespace pyrolune {

// The exit code when the program must end at once, having printed its answer
// (help or version on stdout, a refusal on stderr); nullopt when it may start.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace pyrolune
