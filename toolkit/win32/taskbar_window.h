#pragma once

// The application's own window: hidden from sight (no size) and captioned
// with the application title, it owns every form and so is the program's one
// taskbar button, which carries the program's icon.

#include <string>

#include "toolkit/win32/native_window.h"

namespace tk::win32 {

class TaskbarWindow final : public NativeWindow {
 public:
  explicit TaskbarWindow(const std::string& title);

  // Shows the taskbar button, with the program's icon.
  void ShowButton();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace tk::win32
