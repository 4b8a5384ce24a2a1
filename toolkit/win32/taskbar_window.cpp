// Implements TaskbarWindow: the owner of the forms and the program's taskbar
// button. It reports Close on the button, a change of the regional settings
// or of the system's colours and high contrast, and the activation it
// receives (the taskbar button clicked, an active form hidden); the core
// decides which form that activation goes on to.

#include "toolkit/win32/taskbar_window.h"

#include <cwchar>

#include "toolkit/input.h"
#include "toolkit/win32/backend_parts.h"

namespace tk::win32 {
namespace {

// Posted to itself, so that activation moves on only after Windows has
// finished activating the taskbar window.
constexpr UINT kPassActivation = WM_APP + 1;

bool AnnouncesRegionalSettings(LPARAM lParam) {
  const auto* area = reinterpret_cast<const wchar_t*>(lParam);
  return area && std::wcscmp(area, L"intl") == 0;
}

}  // namespace

TaskbarWindow::TaskbarWindow(const std::string& title) {
  Create({.className = L"PyroluneApplication",
          .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS,
          .caption = Widen(title)});
}

void TaskbarWindow::ShowButton() {
  // Only the button shows the icon: loading it waits until the button
  // appears, after the calculator is up.
  SetApplicationIcon(Handle());
  ShowWindow(Handle(), SW_SHOWNA);
}

LRESULT TaskbarWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      input::ApplicationCloseRequested();
      return 0;
    case WM_SETTINGCHANGE:
      if (AnnouncesRegionalSettings(lParam)) {
        input::RegionalSettingsChanged();
      }
      if (wParam == SPI_SETHIGHCONTRAST) {
        input::SystemColorsChanged();
      }
      break;
    case WM_SYSCOLORCHANGE:
      input::SystemColorsChanged();
      break;
    case WM_ACTIVATE:
      if (LowWord(wParam) != WA_INACTIVE) {
        PostMessageW(Handle(), kPassActivation, 0, 0);
      }
      return 0;
    case kPassActivation:
      // Unless a form took the activation meanwhile.
      if (GetActiveWindow() == Handle()) {
        input::ApplicationActivated();
      }
      return 0;
  }
  return NativeWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace tk::win32
