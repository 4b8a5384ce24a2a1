// Implements the prompt dialog: a window of our own with a static text and
// one default push button, run modally with the dialog manager's keyboard
// handling (Enter, Escape, Alt+O), which is its only control to move to.

#include "toolkit/win32/prompt_dialog.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "toolkit/win32/backend_parts.h"
#include "toolkit/win32/native_window.h"

namespace tk::win32 {
namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMinimumTextWidth = 200;
constexpr int kMaximumTextWidth = 480;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

SIZE MeasureText(HFONT font, const std::wstring& text) {
  HDC screen = Checked(GetDC(nullptr), "GetDC");
  const HGDIOBJ previous = SelectObject(screen, font);
  RECT area{0, 0, kMaximumTextWidth, 0};
  DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return {std::max<LONG>(area.right, kMinimumTextWidth), area.bottom};
}

RECT CentredOnScreen(SIZE client) {
  RECT outer{0, 0, client.cx, client.cy};
  Checked(AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle), "AdjustWindowRectEx");
  const LONG width = outer.right - outer.left;
  const LONG height = outer.bottom - outer.top;
  const LONG left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const LONG top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

class PromptDialog final : public NativeWindow {
 public:
  PromptDialog(HWND owner, HFONT font, const std::wstring& caption, const std::wstring& text) {
    const SIZE textSize = MeasureText(font, text);
    const SIZE client{textSize.cx + 2 * kMargin, textSize.cy + kButtonHeight + 3 * kMargin};
    Create({.className = L"PyrolunePrompt",
            .style = kStyle,
            .exStyle = kExStyle,
            .bounds = CentredOnScreen(client),
            .parent = owner,
            .caption = caption});
    CreateChildControl({.className = WC_STATICW,
                        .style = SS_LEFT | SS_NOPREFIX | WS_VISIBLE,
                        .bounds = {kMargin, kMargin, kMargin + textSize.cx, kMargin + textSize.cy},
                        .parent = Handle(),
                        .caption = text},
                       font);
    const LONG buttonLeft = (client.cx - kButtonWidth) / 2;
    const LONG buttonTop = client.cy - kMargin - kButtonHeight;
    button_ = CreateChildControl(
        {.className = WC_BUTTONW,
         .style = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE,
         .bounds = {buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight},
         .parent = Handle(),
         .caption = L"&OK"},
        font);
    SetWindowLongPtrW(button_, GWLP_ID, IDOK);
    HideFocusCues(Handle());
  }

  void Run() {
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    SetFocus(button_);
    MSG message{};
    while (!dismissed_) {
      const BOOL got = GetMessageW(&message, nullptr, 0, 0);
      if (got == -1) {
        ThrowLastError("GetMessageW");
      }
      if (got == 0) {
        // The program is ending: the outer loop must see the request too.
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      if (!IsDialogMessageW(Handle(), &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    const bool dismissing =
        message == WM_CLOSE ||
        (message == WM_COMMAND && (LowWord(wParam) == IDOK || LowWord(wParam) == IDCANCEL));
    if (dismissing) {
      dismissed_ = true;
      return 0;
    }
    return NativeWindow::HandleMessage(message, wParam, lParam);
  }

 private:
  HWND button_ = nullptr;
  bool dismissed_ = false;
};

}  // namespace

void RunPromptDialog(HWND owner, HFONT font, const std::wstring& caption,
                     const std::wstring& text) {
  PromptDialog(owner, font, caption, text).Run();
}

}  // namespace tk::win32
