#include "tests/windows/random_input/program_windows.h"

#include <algorithm>
#include <stdexcept>

#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/random_input/oracle.h"

namespace random_input {
namespace {

// The formulae memos by the start of their text, in the window's tab order.
constexpr const wchar_t* kMemoStarts[] = {L" ", L"Temperature (in Celsius)",
                                          L"Temperature (in Farenheight)", L"1 Nanometer"};

HWND Required(HWND window, const std::wstring& what) {
  if (!window) {
    throw std::runtime_error("no " + std::string(what.begin(), what.end()));
  }
  return window;
}

std::wstring ContentOf(HWND box) {
  std::wstring content;
  for (HWND child : e2e::Descendants(box)) {
    if (e2e::ClassOf(child) == L"Static" && IsWindowVisible(child)) {
      content += e2e::TextOf(child);
    }
  }
  return content;
}

}  // namespace

ProgramWindows::ProgramWindows(const e2e::AppProcess& app) : app_(app) {
  calculator_ = Required(app.WaitForWindow(L"Pyrolune"), L"calculator window");
  for (HWND child : e2e::Descendants(calculator_)) {
    if (e2e::ClassOf(child) == L"Edit") {
      controls_[Control::Entry] = child;
    }
  }
  const std::pair<Control, const wchar_t*> buttons[] = {
      {Control::Calculate, L"Calculate"},        {Control::StayOnTop, L"Stay on top"},
      {Control::Formulae, L"Formulae"},          {Control::Scale0, Scales().at(0).c_str()},
      {Control::Scale1, Scales().at(1).c_str()}, {Control::Scale2, Scales().at(2).c_str()},
      {Control::Unit0, Units().at(0).c_str()},   {Control::Unit1, Units().at(1).c_str()}};
  for (const auto& [control, caption] : buttons) {
    controls_[control] = Required(e2e::FindDescendant(calculator_, L"Button", caption), caption);
  }
  Required(controls_[Control::Entry], L"entry");
}

HWND ProgramWindows::AwaitFormulae() {
  if (formulae_) {
    return formulae_;
  }
  formulae_ = Required(app_.WaitForWindow(L"Formulae"), L"formulae window");
  for (HWND child : e2e::Descendants(formulae_)) {
    const std::wstring text = e2e::TextOf(child);
    for (std::size_t memo = 0; memo < memos_.size(); ++memo) {
      if (e2e::ClassOf(child) == L"Edit" && text.starts_with(kMemoStarts[memo])) {
        memos_[memo] = child;
      }
    }
  }
  for (HWND memo : memos_) {
    Required(memo, L"formulae memo");
    if (!(e2e::StyleOf(memo) & ES_READONLY)) {
      editableMemo_ = memo;
    }
  }
  Required(editableMemo_, L"editable memo");
  return formulae_;
}

std::optional<Control> ProgramWindows::ControlAt(POINT screen) const {
  HWND hit = WindowFromPoint(screen);
  if (!hit || GetAncestor(hit, GA_ROOT) != calculator_) {
    return std::nullopt;
  }
  for (const auto& [control, window] : controls_) {
    if (window == hit) {
      return control;
    }
  }
  return Control::Surface;
}

HWND ProgramWindows::FocusedWindow() const {
  return e2e::FocusedWindow(app_.ThreadId());
}

std::optional<Control> ProgramWindows::FocusedControl() const {
  HWND focused = FocusedWindow();
  for (const auto& [control, window] : controls_) {
    if (window == focused) {
      return control;
    }
  }
  return std::nullopt;
}

std::vector<OpenBox> ProgramWindows::OpenBoxes() const {
  std::vector<OpenBox> boxes;
  for (HWND window : app_.TopLevelWindows()) {
    // The taskbar button's window and the forms (the formulae window too,
    // before it has been found) are the program's own, not boxes.
    const std::wstring windowClass = e2e::ClassOf(window);
    if (!IsWindowVisible(window) || windowClass == L"PyroluneApplication" ||
        windowClass == L"PyroluneForm") {
      continue;
    }
    OpenBox box{window, e2e::TextOf(window), ContentOf(window), {}};
    for (HWND child : e2e::Descendants(window)) {
      if (e2e::ClassOf(child) == L"Button" && IsWindowVisible(child)) {
        box.buttons.push_back(e2e::TextOf(child));
      }
    }
    boxes.push_back(box);
  }
  return boxes;
}

int ProgramWindows::CheckedItem(int group) const {
  const int count = group == 0 ? 3 : 2;
  int checked = -1;
  for (int item = 0; item < count; ++item) {
    if (e2e::IsChecked(controls_.at(ItemControl(group, item)))) {
      if (checked >= 0) {
        return -1;
      }
      checked = item;
    }
  }
  return checked;
}

bool ProgramWindows::StayOnTopChecked() const {
  return e2e::IsChecked(controls_.at(Control::StayOnTop));
}

bool ProgramWindows::Topmost() const {
  return (e2e::ExStyleOf(calculator_) & WS_EX_TOPMOST) != 0;
}

}  // namespace random_input
