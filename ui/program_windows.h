#pragma once

// Every window of the program, listed once, in the order the program creates
// them: the first becomes the main window. The program, the build's layout
// check, the layout fuzzer and the tests create windows through this list, and
// the build embeds each layout under the resource name its class asks for.

#include <span>
#include <string>
#include <string_view>

struct WindowClass {
  // As its layout names it on the window's line, e.g. "TForm1".
  std::string_view className;
  // Creates the window through Application.CreateForm into its global
  // variable (Form1 for TForm1).
  void (*create)();

  // The resource its layout is embedded as: "TFORM1".
  std::string ResourceName() const;
};

std::span<const WindowClass> ProgramWindows();

// The window class a layout names, or nullptr if the program has none such.
const WindowClass* FindWindowClass(std::string_view className);

// Creates every window, as the program does at start-up.
void CreateProgramWindows();
