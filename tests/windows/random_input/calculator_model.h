#pragma once

// The calculator as a user sees it, worked out from the README's rules (with
// the oracle's arithmetic) as input reaches it: what the entry, the two
// groups, the result, "degrees", Stay on top and the formulae window show,
// where the focus is, and the last accepted entry that a refused one brings
// back. Every box a step opens is recorded, in order, with its text.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace random_input {

// The places that matter to the rules; everything else the mouse can hit
// (labels, the rule, group frames, the window's surface) does nothing.
enum class Control {
  Entry,
  Calculate,
  StayOnTop,
  Scale0,
  Scale1,
  Scale2,
  Formulae,
  Unit0,
  Unit1,
  Surface,
};

struct Remembered {
  std::int32_t wavelength = 0;
  int scale = 0;
  int unit = 0;
};

class CalculatorModel {
 public:
  explicit CalculatorModel(std::wstring separator) : separator_(std::move(separator)) {}

  // A press and release of the left button on the control, the calculator
  // being the active window or becoming it.
  void Click(Control control);
  // Tab or Shift+Tab in the calculator.
  void Tab(bool backwards);
  // An arrow key in the calculator: it moves the selection only in a group.
  void Arrow(bool forwards);
  // Space or Enter in the calculator.
  void Press(bool space);
  // The user's typing replaced the entry's text.
  void TypeIntoEntry(std::wstring text) { entry_ = std::move(text); }

  const std::wstring& Entry() const { return entry_; }
  int Scale() const { return scale_; }
  int Unit() const { return unit_; }
  const std::wstring& Result() const { return result_; }
  bool DegreesShown() const { return degrees_; }
  bool StayOnTop() const { return stayOnTop_; }
  Control Focus() const { return focus_; }
  const Remembered& Saved() const { return saved_; }
  // The boxes opened since the last call, and forgets them.
  std::vector<std::wstring> TakeBoxes() { return std::exchange(boxes_, {}); }
  // Whether the step that just ended asked for the formulae window.
  bool TakeFormulaeRequest() { return std::exchange(formulaeRequested_, false); }

 private:
  // Moves the focus as a press or a key does; leaving the entry calculates.
  // False when that opened a box, which then takes the button's release.
  bool MoveFocus(Control to);
  void ClickControl(Control control);
  void Select(int group, int item);
  void Calculate();
  void Refuse();

  std::wstring separator_;
  std::wstring entry_ = L"0";
  int scale_ = 0;
  int unit_ = 0;
  std::wstring result_ = L"0";
  bool degrees_ = false;
  bool stayOnTop_ = false;
  Control focus_ = Control::Entry;
  Remembered saved_;
  std::vector<std::wstring> boxes_;
  bool formulaeRequested_ = false;
};

// The item of a group control: {0 for the scales or 1 for the units, index};
// {-1, -1} for any other control.
std::pair<int, int> GroupItemOf(Control control);
Control ItemControl(int group, int item);

}  // namespace random_input
