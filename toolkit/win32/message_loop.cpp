// Implements the event loop for Win32. The keys the core handles (Tab,
// Shift+Tab, arrows, Space, Enter) go to it before Windows translates them,
// and are dropped when it used them; no dialog manager moves the focus. The
// loop also shows focus rectangles and access-key underlines once the
// keyboard is used, and hides them again after mouse input.

#include <optional>

#include "toolkit/input.h"
#include "toolkit/win32/backend_parts.h"
#include "toolkit/win32/control_window.h"

namespace tk::win32 {
namespace {

std::optional<Key> KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      return Key::Tab;
    case VK_UP:
      return Key::Up;
    case VK_DOWN:
      return Key::Down;
    case VK_LEFT:
      return Key::Left;
    case VK_RIGHT:
      return Key::Right;
    case VK_SPACE:
      return Key::Space;
    case VK_RETURN:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

// Tab and the arrows: the keys that move the focus or the selection.
bool IsNavigationKey(WPARAM virtualKey) {
  const std::optional<Key> key = KeyOf(virtualKey);
  return key && *key != Key::Space && *key != Key::Enter;
}

bool IsDown(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

KeyModifiers CurrentModifiers() {
  return {.shift = IsDown(VK_SHIFT), .control = IsDown(VK_CONTROL), .alt = IsDown(VK_MENU)};
}

bool IsKeyDown(const MSG& message) {
  return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

// True when the core used the key.
bool PassKeyToCore(const MSG& message) {
  if (!IsKeyDown(message)) {
    return false;
  }
  const std::optional<Key> key = KeyOf(message.wParam);
  ControlWindow* target = key ? ControlWindow::Of(message.hwnd) : nullptr;
  return target && input::KeyPressed(target->Control(), *key, CurrentModifiers());
}

void ChangeFocusCues(HWND window, WORD action, WORD cues) {
  const auto shown = static_cast<WORD>(SendMessageW(window, WM_QUERYUISTATE, 0, 0));
  const bool unchanged = action == UIS_SET ? (shown & cues) == cues : (shown & cues) == 0;
  if (!unchanged) {
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(action, cues), 0);
  }
}

void UpdateFocusCues(const MSG& message) {
  HWND form = GetAncestor(message.hwnd, GA_ROOT);
  if (!form) {
    return;
  }
  switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      ChangeFocusCues(form, UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL);
      break;
    case WM_KEYDOWN:
      if (IsNavigationKey(message.wParam)) {
        ChangeFocusCues(form, UIS_CLEAR, UISF_HIDEFOCUS);
      }
      break;
    case WM_SYSKEYDOWN:
      if (message.wParam == VK_MENU) {
        ChangeFocusCues(form, UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL);
      }
      break;
  }
}

}  // namespace

void RunMessageLoop() {
  MSG message{};
  while (const BOOL got = GetMessageW(&message, nullptr, 0, 0)) {
    if (got == -1) {
      ThrowLastError("GetMessageW");
    }
    UpdateFocusCues(message);
    if (!PassKeyToCore(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

void HideFocusCues(HWND window) {
  ChangeFocusCues(window, UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL);
}

}  // namespace tk::win32
