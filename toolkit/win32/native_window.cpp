// Implements NativeWindow (the BaseWindow pattern: one window procedure for
// every class of our own, routing to the object) and the creation of child
// controls of the system's classes.

#include "toolkit/win32/native_window.h"

#include "toolkit/win32/backend_parts.h"

namespace tk::win32 {
namespace {

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

}  // namespace

NativeWindow::~NativeWindow() {
  if (window_) {
    DestroyWindow(window_);
  }
}

void NativeWindow::Create(const WindowParams& params) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExW(Instance(), params.className, &windowClass)) {
    windowClass.lpfnWndProc = &NativeWindow::Procedure;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = params.className;
    Checked(RegisterClassExW(&windowClass), "RegisterClassExW");
  }
  const RECT& bounds = params.bounds;
  Checked(CreateWindowExW(params.exStyle, params.className, params.caption.c_str(), params.style,
                          bounds.left, bounds.top, bounds.right - bounds.left,
                          bounds.bottom - bounds.top, params.parent, nullptr, Instance(), this),
          "CreateWindowExW");
}

LRESULT NativeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) {
    // Messages before WM_NCCREATE (WM_GETMINMAXINFO) and after WM_NCDESTROY.
    return DefWindowProcW(window, message, wParam, lParam);
  }
  const LRESULT result =
      AnsweredInside([&] { return self->HandleMessage(message, wParam, lParam); });
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
  }
  return result;
}

RECT RectOf(const TRect& bounds) {
  return {bounds.Left, bounds.Top, bounds.Left + bounds.Width, bounds.Top + bounds.Height};
}

HWND CreateChildControl(const WindowParams& params, HFONT font) {
  const RECT& bounds = params.bounds;
  HWND control =
      Checked(CreateWindowExW(params.exStyle, params.className, params.caption.c_str(),
                              WS_CHILD | WS_CLIPSIBLINGS | params.style, bounds.left, bounds.top,
                              bounds.right - bounds.left, bounds.bottom - bounds.top, params.parent,
                              nullptr, Instance(), nullptr),
              "CreateWindowExW");
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  RaiseAboveSiblings(control);
  return control;
}

void RaiseAboveSiblings(HWND window) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace tk::win32
