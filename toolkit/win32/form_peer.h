#pragma once

// A form's native window: a top-level window owned by the application's
// taskbar window, labels painted on its surface, every windowed control a
// child above them. The window and its children are made when the form is
// first shown: a form that stays hidden costs the start-up nothing.

#include <windows.h>

#include <memory>

#include "toolkit/backend.h"
#include "toolkit/win32/accessible_object.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/native_window.h"

namespace tk {
class TForm;
}

namespace tk::win32 {

class FormWindow final : public NativeWindow, public FormPeer {
 public:
  FormWindow(TForm& form, HWND owner, FontSet& fonts);

  FontSet& Fonts() const { return fonts_; }
  void InvalidateArea(const RECT& area);

  std::unique_ptr<ControlPeer> CreateControl(TControl& control) override;
  void Show() override;
  void Hide() override;
  void SetEnabled(bool enabled) override;
  void SetStayOnTop(bool stayOnTop) override;
  void Activate() override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Makes the window, once: for the first control or the first show.
  void Realize();
  // HWND_TOPMOST or HWND_NOTOPMOST.
  void PlaceInBand(HWND band);
  void Paint();

  TForm& form_;
  FontSet& fonts_;
  HWND owner_;
  bool enabled_ = true;
  bool stayOnTop_ = false;
  AccessibleSlot accessible_;
};

// The window of a form created by this back end; null for any other.
FormWindow* WindowOf(const TForm* form);

}  // namespace tk::win32
