#pragma once

// A control's peer as the core holds it from the form's creation on. Its
// widgets wait for the form's first show: a form that may never open costs
// the start nothing.

#include <memory>

#include "toolkit/backend.h"

namespace tk {
class TControl;
class TForm;
}  // namespace tk

namespace tk::qt {

class FormWindow;

// The control's widgets are made at once into `window` when it exists, else
// with the window (RealizeControlPeers).
std::unique_ptr<ControlPeer> CreateDeferredPeer(TControl& control, FormWindow* window);

// Makes the widgets of the form's controls in `window`, just made, in the
// order the layout created the controls, so that they stack as they would
// have at once.
void RealizeControlPeers(const TForm& form, FormWindow& window);

}  // namespace tk::qt
