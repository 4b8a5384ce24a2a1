#pragma once

// The peers of the controls: one native child window per windowed control
// (one per item of a radio group, inside the group's frame); labels are
// painted on the form's own surface, beneath the windowed controls.

#include <windows.h>

#include <memory>

#include "toolkit/backend.h"

namespace tk {
class TControl;
class TForm;
}  // namespace tk

namespace tk::win32 {

class FormWindow;

std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, FormWindow& window);

// Paints the form's visible labels, in the order they were created.
void PaintLabels(const TForm& form, HDC surface);

}  // namespace tk::win32
