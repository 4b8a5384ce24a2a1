// Implements TaskbarWindow: the owner of the forms and the program's taskbar
// button. Close on the button is passed on to the main form; a change of the
// regional settings is reported; activation it receives (the taskbar button
// clicked, an active form hidden) goes on to the topmost visible form.

#include "toolkit/win32/taskbar_window.h"

#include <cwchar>

#include "toolkit/application.h"
#include "toolkit/input.h"
#include "toolkit/win32/backend_parts.h"

namespace tk::win32 {
namespace {

// Posted to itself, so that activation moves on only after Windows has
// finished activating the taskbar window.
constexpr UINT kPassActivation = WM_APP + 1;

struct FormSearch {
  HWND owner;
  HWND found = nullptr;
};

BOOL CALLBACK FindTopmostForm(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<FormSearch*>(data);
  if (GetWindow(window, GW_OWNER) == search.owner && IsWindowVisible(window) &&
      IsWindowEnabled(window)) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

bool AnnouncesRegionalSettings(LPARAM lParam) {
  const auto* area = reinterpret_cast<const wchar_t*>(lParam);
  return area && std::wcscmp(area, L"intl") == 0;
}

}  // namespace

TaskbarWindow::TaskbarWindow(const std::string& title) {
  Create({.className = L"PyroluneApplication",
          .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS,
          .caption = Widen(title)});
  SetApplicationIcon(Handle());
}

void TaskbarWindow::ShowButton() {
  ShowWindow(Handle(), SW_SHOWNA);
}

LRESULT TaskbarWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (TForm* main = Application.MainForm()) {
        input::CloseRequested(*main);
      }
      return 0;
    case WM_SETTINGCHANGE:
      if (AnnouncesRegionalSettings(lParam)) {
        input::RegionalSettingsChanged();
      }
      break;
    case WM_ACTIVATE:
      if (LowWord(wParam) != WA_INACTIVE) {
        PostMessageW(Handle(), kPassActivation, 0, 0);
      }
      return 0;
    case kPassActivation:
      PassActivationToForm();
      return 0;
  }
  return NativeWindow::HandleMessage(message, wParam, lParam);
}

void TaskbarWindow::PassActivationToForm() {
  if (GetActiveWindow() != Handle()) {
    return;
  }
  FormSearch search{Handle()};
  // The thread's windows come in z-order, topmost first.
  EnumThreadWindows(GetCurrentThreadId(), &FindTopmostForm, reinterpret_cast<LPARAM>(&search));
  if (search.found) {
    SetActiveWindow(search.found);
  }
}

}  // namespace tk::win32
