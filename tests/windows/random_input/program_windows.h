#pragma once

// The running program's windows as the native controls show them across
// processes: the calculator's controls by their captions, the formulae
// window's memos, the message boxes it opens, and which control a point of
// the screen or the keyboard focus is on.

#include <windows.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/windows/e2e/app_process.h"
#include "tests/windows/random_input/calculator_model.h"

namespace random_input {

// A box the program opened: its caption, its text and its visible buttons.
struct OpenBox {
  HWND window = nullptr;
  std::wstring caption;
  std::wstring text;
  std::vector<std::wstring> buttons;
};

class ProgramWindows {
 public:
  // Waits for the calculator; throws if it does not come.
  explicit ProgramWindows(const e2e::AppProcess& app);

  HWND Calculator() const { return calculator_; }
  // The program makes the formulae window when it is first shown: null until
  // AwaitFormulae has found it.
  HWND Formulae() const { return formulae_; }
  // Waits for the formulae window, once it has been asked for; throws if it
  // does not come.
  HWND AwaitFormulae();
  HWND Window(Control control) const { return controls_.at(control); }
  // The formulae window's memos and the one the user may edit, once found.
  const std::array<HWND, 4>& Memos() const { return memos_; }
  HWND EditableMemo() const { return editableMemo_; }

  // The control of the calculator under a point of the screen; Surface for
  // anything else of the calculator, nullopt outside it.
  std::optional<Control> ControlAt(POINT screen) const;
  // The calculator control with the keyboard focus; nullopt when it is
  // elsewhere.
  std::optional<Control> FocusedControl() const;
  HWND FocusedWindow() const;

  // The program's visible top-level windows other than its two forms.
  std::vector<OpenBox> OpenBoxes() const;

  // What the native controls show.
  int CheckedItem(int group) const;  // -1 unless exactly one is checked
  bool StayOnTopChecked() const;
  bool Topmost() const;

 private:
  const e2e::AppProcess& app_;
  HWND calculator_ = nullptr;
  HWND formulae_ = nullptr;
  std::map<Control, HWND> controls_;
  std::array<HWND, 4> memos_{};
  HWND editableMemo_ = nullptr;
};

}  // namespace random_input
