// Pyrolune's entry: prepare the platform, create the two windows, run the
// event loop until the calculator window closes.

#include "toolkit/application.h"
#include "ui/program_windows.h"

int main(int argc, char** argv) {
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
