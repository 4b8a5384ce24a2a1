// Pyrolune's entry: answer the command line (on Linux), prepare the platform, create the two
// windows, run the event loop until the calculator window closes.

#include "toolkit/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#ifndef _WIN32
#include "app/command_line.h"
#endif

int main(int argc, char** argv) {
#ifndef _WIN32
  if (const auto exitCode = pyrolune::AnswerCommandLine(argc, argv)) {
    return *exitCode;
  }
#endif
  using tk::Application;
  Application.SetBackend(tk::CreatePlatformBackend(argc, argv));
  tk::RequireDerivedFormResource = true;
  try {
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.CreateForm(Form2);
  } catch (...) {
    Application.HandleException(std::current_exception());
    Application.Shutdown();
    return tk::kExitAfterError;
  }
  Application.Run();
  Application.Shutdown();
  return 0;
}
