#pragma once

// The peers of the controls: one Qt widget per control (one per item of a
// radio group), named after the control.

#include <memory>

#include "toolkit/backend.h"

namespace tk {
class TControl;
}

namespace tk::qt {

class FormWindow;

// The widgets are children of `window`, made now from the control's state;
// labels lie beneath every windowed control.
std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, FormWindow& window);

}  // namespace tk::qt
