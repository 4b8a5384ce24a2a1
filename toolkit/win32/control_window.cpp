// Implements ControlWindow: the subclass that turns a native control's
// focus, mouse and text messages into the facts of input.h. The native
// controls keep their look (pressed, focused) but never act on their own:
// their clicks (BN_CLICKED) are ignored, and the core decides what a press
// and release mean.

#include "toolkit/win32/control_window.h"

#include <windows.h>

#include <commctrl.h>

#include "toolkit/input.h"
#include "toolkit/win32/backend_parts.h"

namespace tk::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;
// Finds the ControlWindow of a native window (GetWindowSubclass is missing
// from some import libraries).
constexpr const wchar_t* kProperty = L"PyroluneControlWindow";

POINT PointOf(LPARAM lParam) {
  const auto bits = static_cast<DWORD>(lParam);
  return {static_cast<SHORT>(bits & 0xFFFF), static_cast<SHORT>(bits >> 16)};
}

}  // namespace

ControlWindow::ControlWindow(HWND window, TWinControl& control, int item, Clicks clicks)
    : window_(window), control_(control), item_(item), clicks_(clicks) {
  if (SetWindowSubclass(window_, &ControlWindow::Subclass, kSubclassId,
                        reinterpret_cast<DWORD_PTR>(this)) &&
      SetPropW(window_, kProperty, this)) {
    return;
  }
  const DWORD error = GetLastError();
  Detach(window_);
  DestroyWindow(window_);
  SetLastError(error);
  ThrowLastError("SetWindowSubclass");
}

ControlWindow::~ControlWindow() {
  Detach(window_);
  DestroyWindow(window_);
}

ControlWindow* ControlWindow::Of(HWND window) {
  return window ? static_cast<ControlWindow*>(GetPropW(window, kProperty)) : nullptr;
}

void ControlWindow::Detach(HWND window) {
  RemovePropW(window, kProperty);
  RemoveWindowSubclass(window, &ControlWindow::Subclass, kSubclassId);
}

void ControlWindow::SetText(const std::string& utf8) {
  settingText_ = true;
  const BOOL set = SetWindowTextW(window_, Widen(WithCrLf(utf8)).c_str());
  settingText_ = false;
  Checked(set, "SetWindowTextW");
}

void ControlWindow::TextChanged() {
  if (!settingText_) {
    input::TextEdited(control_, WithoutCr(Narrow(WindowText(window_))));
  }
}

LRESULT CALLBACK ControlWindow::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self) {
  const LRESULT result = AnsweredInside([&] {
    return reinterpret_cast<ControlWindow*>(self)->HandleMessage(message, wParam, lParam);
  });
  if (message == WM_NCDESTROY) {
    Detach(window);
  }
  return result;
}

LRESULT ControlWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS: {
      const LRESULT result = DefSubclassProc(window_, message, wParam, lParam);
      input::FocusEntered(control_, item_);
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (clicks_ == Clicks::Reported) {
        return Press(message, wParam, lParam);
      }
      break;
    case WM_LBUTTONUP:
      if (clicks_ == Clicks::Reported) {
        return Release(message, wParam, lParam);
      }
      break;
    case BM_CLICK:
      if (clicks_ == Clicks::Reported) {
        return ClickedByTool();
      }
      break;
    case WM_GETOBJECT:
      return accessible_.Answer(wParam, lParam,
                                [&] { return MakeControlObject(window_, control_, item_); });
  }
  return DefSubclassProc(window_, message, wParam, lParam);
}

LRESULT ControlWindow::Press(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  const bool goesOn = input::MousePressed(control_, item_);
  // Pressing the native button after the press ended would leave it held
  // down.
  if (!IsWindow(window) || !goesOn) {
    return 0;
  }
  // The native button shows itself pressed and captures the mouse.
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT ControlWindow::Release(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool pressedHere = GetCapture() == window_;
  RECT client{};
  GetClientRect(window_, &client);
  const bool over = PtInRect(&client, PointOf(lParam)) != FALSE;
  // The native button lets go first, so that what the click runs sees it
  // released and the mouse free.
  const LRESULT result = DefSubclassProc(window_, message, wParam, lParam);
  if (pressedHere) {
    input::MouseReleased(control_, item_, over);
  }
  return result;
}

// BM_CLICK is how assistive technology clicks (a screen reader's default
// action, UI Automation's Invoke): a press and a release over the control,
// as a real click reports them. The native button's own answer (a press
// and release without the mouse button down) would be dropped.
LRESULT ControlWindow::ClickedByTool() {
  input::ClickedByTool(control_, item_);
  return 0;
}

}  // namespace tk::win32
