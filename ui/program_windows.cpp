#include "ui/program_windows.h"

#include <algorithm>
#include <array>

#include "toolkit/core/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

constexpr std::array<WindowClass, 2> kProgramWindows{{
    {"TForm1", [] { tk::Application.CreateForm(Form1); }},
    {"TForm2", [] { tk::Application.CreateForm(Form2); }},
}};

}  // namespace

std::string WindowClass::ResourceName() const {
  return tk::ResourceNameOf(std::string(className));
}

std::span<const WindowClass> ProgramWindows() {
  return kProgramWindows;
}

const WindowClass* FindWindowClass(std::string_view className) {
  // The classic algorithm: the web build's standard library has no ranges
  // algorithms.
  const auto* window =
      std::find_if(kProgramWindows.begin(), kProgramWindows.end(),
                   [className](const WindowClass& known) { return known.className == className; });
  return window == kProgramWindows.end() ? nullptr : window;
}

void CreateProgramWindows() {
  for (const WindowClass& window : kProgramWindows) {
    window.create();
  }
}
