#pragma once

// The base of the back end's own window classes (forms, the taskbar window,
// radio group frames, panels, the prompt dialog): `this` travels through
// CreateWindowExW, is stored on WM_NCCREATE, and every later message goes to
// the object's HandleMessage. What a handler lets escape goes to the
// application's error box, never through the system's frames.

#include <windows.h>

#include <string>

#include "toolkit/core/geometry.h"

namespace tk::win32 {

struct WindowParams {
  const wchar_t* className = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  // Outer rectangle: on the screen, or in the parent's client area.
  RECT bounds{};
  // The parent of a child window; the owner of a top-level one.
  HWND parent = nullptr;
  std::wstring caption{};
};

class NativeWindow {
 public:
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  virtual ~NativeWindow();

  HWND Handle() const { return window_; }

 protected:
  NativeWindow() = default;
  // Registers the class on first use; throws when the window cannot be made.
  void Create(const WindowParams& params);
  // Default: DefWindowProcW.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};

RECT RectOf(const TRect& bounds);

// A child control of a system class (edit, button, static), in the dialog
// font, above its earlier siblings.
HWND CreateChildControl(const WindowParams& params, HFONT font);

// Windows puts a new child beneath its siblings; the layouts stack later
// controls above earlier ones.
void RaiseAboveSiblings(HWND window);

}  // namespace tk::win32
