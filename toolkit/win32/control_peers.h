#pragma once

// The peers of the controls: one native child window per windowed control
// (one per item of a radio group, inside the group's frame); labels are
// painted on the form's own surface, beneath the windowed controls.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "toolkit/backend.h"

namespace tk {
class TControl;
class TForm;
}  // namespace tk

namespace tk::win32 {

class FormWindow;

// The peer, and a windowed control's native window, made now from the
// control's state into the form's window, which exists.
std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, FormWindow& window);

// Paints the form's visible labels, in the order they were created.
void PaintLabels(const TForm& form, HDC surface);

// What assistive technology reads of a label: its name (the layout's, else
// its text), the text it shows as its value once named, where on the form it
// is painted, and whether it is shown. Nullopt for any other control.
struct LabelReading {
  std::wstring name;
  std::optional<std::wstring> value;
  RECT area;
  bool shown;
};
std::optional<LabelReading> ReadLabel(const TControl& control);

// The native window of a windowed control; null for a label.
HWND NativeWindowOf(const TControl& control);

}  // namespace tk::win32
