#pragma once

// One native child window standing for a windowed control, or for one item
// of a radio group. It owns the window and reports the user's input on it to
// the core: the focus arriving, mouse presses and releases (where the control
// is clicked; a click sent as BM_CLICK too), and edits of its text. It hands
// assistive technology the window's accessible object.

#include <windows.h>

#include <string>

#include "toolkit/win32/accessible_object.h"

namespace tk {
class TWinControl;
}

namespace tk::win32 {

class ControlWindow {
 public:
  enum class Clicks { Reported, Ignored };

  ControlWindow(HWND window, TWinControl& control, int item, Clicks clicks);
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;
  ~ControlWindow();

  // The ControlWindow of one of our native windows; null for any other.
  static ControlWindow* Of(HWND window);

  HWND Handle() const { return window_; }
  TWinControl& Control() const { return control_; }
  // The radio item it stands for; -1 for the whole control.
  int Item() const { return item_; }

  // The program's text: shown, never reported back as the user's edit.
  void SetText(const std::string& utf8);
  // The native entry says its text changed (EN_CHANGE).
  void TextChanged();

 private:
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  static void Detach(HWND window);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Press(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Release(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT ClickedByTool();

  HWND window_;
  TWinControl& control_;
  int item_;
  Clicks clicks_;
  bool settingText_ = false;
  AccessibleSlot accessible_;
};

}  // namespace tk::win32
