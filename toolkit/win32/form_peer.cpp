// Implements FormPeer for Win32: the form's window with the frame of its
// border style (bsDialog: a dialog frame, no caption icon, a system menu of
// Move and Close; bsSingle: a fixed single frame with the program's icon), at
// its designed position with its designed client size, unscaled. It paints
// the labels, keeps the stay-on-top band with SetWindowPos, and reports its
// activation, its close requests and its entries' edits.

#include "toolkit/win32/form_peer.h"

#include "toolkit/core/form.h"
#include "toolkit/input.h"
#include "toolkit/win32/backend_parts.h"
#include "toolkit/win32/control_peers.h"
#include "toolkit/win32/control_window.h"

namespace tk::win32 {
namespace {

struct Frame {
  DWORD style;
  DWORD exStyle;
};

Frame FrameOf(TBorderStyle borderStyle) {
  constexpr DWORD kCommon = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (borderStyle == TBorderStyle::bsDialog) {
    return {WS_POPUP | kCommon, WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE};
  }
  return {kCommon, 0};
}

// The outer rectangle at the designed position around the designed client
// area.
RECT OuterRect(const TRect& bounds, const Frame& frame) {
  RECT outer = RectOf(bounds);
  Checked(AdjustWindowRectEx(&outer, frame.style, FALSE, frame.exStyle), "AdjustWindowRectEx");
  return {bounds.Left, bounds.Top, bounds.Left + outer.right - outer.left,
          bounds.Top + outer.bottom - outer.top};
}

void KeepMoveAndClose(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu) {
    return;
  }
  for (const int command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
    DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND);
  }
}

}  // namespace

FormWindow::FormWindow(TForm& form, HWND owner, FontSet& fonts)
    : form_(form), fonts_(fonts), owner_(owner) {}

void FormWindow::Realize() {
  if (Handle()) {
    return;
  }
  const Frame frame = FrameOf(form_.BorderStyle());
  Create({.className = L"PyroluneForm",
          .style = frame.style,
          .exStyle = frame.exStyle | (stayOnTop_ ? WS_EX_TOPMOST : 0),
          .bounds = OuterRect(form_.Bounds(), frame),
          .parent = owner_,
          .caption = Widen(form_.Caption())});
  if (form_.BorderStyle() == TBorderStyle::bsDialog) {
    KeepMoveAndClose(Handle());
  } else {
    SetApplicationIcon(Handle());
  }
  HideFocusCues(Handle());
  EnableWindow(Handle(), enabled_);
}

void FormWindow::InvalidateArea(const RECT& area) {
  InvalidateRect(Handle(), &area, TRUE);
}

std::unique_ptr<ControlPeer> FormWindow::CreateControl(TControl& control) {
  Realize();
  return CreateControlPeer(control, *this);
}

void FormWindow::Show() {
  Realize();
  ShowWindow(Handle(), SW_SHOW);
  BringWindowToTop(Handle());
  SetForegroundWindow(Handle());
}

void FormWindow::Hide() {
  if (Handle()) {
    ShowWindow(Handle(), SW_HIDE);
  }
}

void FormWindow::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!Handle()) {
    return;
  }
  if (!enabled) {
    // A button pressed in this window must not keep the mouse from the modal
    // box that disables it.
    HWND capture = GetCapture();
    if (capture && (capture == Handle() || IsChild(Handle(), capture))) {
      ReleaseCapture();
    }
  }
  EnableWindow(Handle(), enabled);
}

void FormWindow::SetStayOnTop(bool stayOnTop) {
  stayOnTop_ = stayOnTop;
  if (!Handle()) {
    return;
  }
  PlaceInBand(stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST);
  if (!stayOnTop && (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST)) {
    // Wine keeps an owned window in the topmost band when its owner lies
    // right beneath it: the owner goes to the bottom, beneath the other
    // windows, and the window leaves the band.
    Checked(SetWindowPos(owner_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
            "SetWindowPos");
    PlaceInBand(HWND_NOTOPMOST);
  }
}

void FormWindow::PlaceInBand(HWND band) {
  Checked(SetWindowPos(Handle(), band, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
          "SetWindowPos");
}

void FormWindow::Activate() {
  if (Handle()) {
    SetForegroundWindow(Handle());
  }
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: {
      // The default puts the focus on the form itself; the core then gives
      // it back to the control that had it.
      const LRESULT result = NativeWindow::HandleMessage(message, wParam, lParam);
      if (LowWord(wParam) != WA_INACTIVE && HighWord(wParam) == 0) {
        input::FormActivated(form_);
      }
      return result;
    }
    case WM_CLOSE:
      input::CloseRequested(form_);
      return 0;
    case WM_COMMAND:
      // Buttons' own clicks (BN_CLICKED) mean nothing: the core decides.
      if (HighWord(wParam) == EN_CHANGE) {
        if (ControlWindow* entry = ControlWindow::Of(reinterpret_cast<HWND>(lParam))) {
          entry->TextChanged();
        }
      }
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_GETOBJECT:
      return accessible_.Answer(wParam, lParam, [&] { return MakeFormObject(Handle(), form_); });
  }
  return NativeWindow::HandleMessage(message, wParam, lParam);
}

void FormWindow::Paint() {
  PAINTSTRUCT paint{};
  HDC surface = BeginPaint(Handle(), &paint);
  PaintLabels(form_, surface);
  EndPaint(Handle(), &paint);
}

FormWindow* WindowOf(const TForm* form) {
  return form ? dynamic_cast<FormWindow*>(form->Peer()) : nullptr;
}

}  // namespace tk::win32
