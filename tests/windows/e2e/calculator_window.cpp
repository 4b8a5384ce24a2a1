#include "tests/windows/e2e/calculator_window.h"

#include "tests/windows/e2e/calculator_labels.h"
#include "tests/windows/e2e/label_pixels.h"
#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/user_input.h"

namespace e2e {
namespace {

// The one static text of a dialog that is not its caption.
std::wstring ContentOf(HWND dialog) {
  std::wstring content;
  for (HWND child : Descendants(dialog)) {
    if (ClassOf(child) == L"Static" && IsWindowVisible(child) && !TextOf(child).empty()) {
      content += TextOf(child);
    }
  }
  return content;
}

}  // namespace

CalculatorWindow::CalculatorWindow(const AppProcess& app) : form_(app.WaitForWindow(L"Pyrolune")) {
  if (form_) {
    for (HWND child : Descendants(form_)) {
      if (ClassOf(child) == L"Edit") {
        entry_ = child;
      }
    }
  }
}

HWND CalculatorWindow::Button(std::wstring_view caption) const {
  return FindDescendant(form_, L"Button", caption);
}

void CalculatorWindow::EnterWavelength(std::wstring_view text) const {
  Click(entry_);
  PressKey(VK_END);
  PressKey(VK_HOME, {VK_SHIFT});
  TypeText(text);
  PressKey(VK_TAB);
}

bool CalculatorWindow::ResultShows(const std::wstring& text) const {
  const LabelLook fitted = FittedLook(ResultLook(), text);
  return WaitUntil([&] { return LabelShows(form_, fitted, text); });
}

bool CalculatorWindow::ResultFitsAtDesignedSize(const std::wstring& text) {
  return FittedLook(ResultLook(), text).fontHeight == ResultLook().fontHeight;
}

std::wstring CalculatorWindow::ResultFault(const std::wstring& text) const {
  const std::wstring quoted = L"\"" + text + L"\"";
  if (LabelShows(form_, ResultLook(), text)) {
    return quoted + L" is drawn at its designed size, and \"" + CoveredStart(ResultLook(), text) +
           L"\" of it is cut off beneath the scale group";
  }
  return L"the result is not " + quoted + L" whole at font height " +
         std::to_wstring(FittedLook(ResultLook(), text).fontHeight) + L", right-aligned at x 263";
}

bool CalculatorWindow::DegreesShown(bool shown) const {
  return WaitUntil([&] { return LabelShows(form_, DegreesLook(), shown ? L"degrees" : L""); });
}

MessageDialog WaitForMessageDialog(const AppProcess& app, HWND owner) {
  MessageDialog dialog;
  WaitUntil([&] {
    for (HWND window : app.TopLevelWindows()) {
      if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == owner &&
          ClassOf(window) == L"#32770") {
        dialog = {window, TextOf(window), ContentOf(window)};
        return !dialog.content.empty();
      }
    }
    return false;
  });
  return dialog;
}

}  // namespace e2e
