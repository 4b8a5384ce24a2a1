#pragma once

// The application's own window: hidden from sight (no size), captioned with
// the application title and carrying the program's icon, it owns every form
// and so is the program's one taskbar button.

#include <string>

#include "toolkit/win32/native_window.h"

namespace tk::win32 {

class TaskbarWindow final : public NativeWindow {
 public:
  explicit TaskbarWindow(const std::string& title);

  void ShowButton();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace tk::win32
