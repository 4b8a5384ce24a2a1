#pragma once

// The calculator window of a running Pyrolune, found and used the way a user
// sees and uses it.

#include <windows.h>

#include <string>
#include <string_view>

#include "tests/windows/e2e/app_process.h"

namespace e2e {

class CalculatorWindow {
 public:
  // Waits for the program's calculator window; `Found` says if it came.
  explicit CalculatorWindow(const AppProcess& app);

  bool Found() const { return form_ != nullptr; }
  HWND Form() const { return form_; }
  HWND Entry() const { return entry_; }
  // A button, the check box or a radio item, by its caption.
  HWND Button(std::wstring_view caption) const;

  // Replaces the entry's text as a user does (click, select, type) and
  // leaves the entry with Tab.
  void EnterWavelength(std::wstring_view text) const;

  // Wait until the result label shows the whole text, right-aligned in the
  // columns the scale group leaves free, at the largest size that fits / until
  // "degrees" shows or hides.
  bool ResultShows(const std::wstring& text) const;
  // Whether `text` fits the free columns at the result's designed size.
  static bool ResultFitsAtDesignedSize(const std::wstring& text);
  // What the result shows in place of the whole `text`, for a failure.
  std::wstring ResultFault(const std::wstring& text) const;
  bool DegreesShown(bool shown) const;

 private:
  HWND form_ = nullptr;
  HWND entry_ = nullptr;
};

// The task dialog a message opens over the calculator window.
struct MessageDialog {
  HWND window = nullptr;
  std::wstring caption;
  std::wstring content;
};

// Waits for the program's message dialog owned by `owner`.
MessageDialog WaitForMessageDialog(const AppProcess& app, HWND owner);

}  // namespace e2e
