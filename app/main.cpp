// Pyrolune's entry: answer the command line (on Linux), prepare the platform, create the two
// windows, run the event loop until the calculator window closes.

#include "toolkit/core/application.h"
#include "ui/program_windows.h"
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include "app/command_line.h"
#endif

int main(int argc, char** argv) {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  if (const auto exitCode = pyrolune::AnswerCommandLine(argc, argv)) {
    return *exitCode;
  }
#endif
  using tk::Application;
  Application.SetBackend(tk::CreatePlatformBackend(argc, argv));
  tk::RequireDerivedFormResource = true;
  try {
    Application.Initialize();
    CreateProgramWindows();
    // Inside: a failure of the loop itself ends like any other.
    Application.Run();
  } catch (...) {
    Application.HandleException(std::current_exception());
    Application.Shutdown();
    return tk::kExitAfterError;
  }
  Application.Shutdown();
  return 0;
}
