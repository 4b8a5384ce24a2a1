#pragma once

// The peers of the controls: one Qt widget per control (one per item of a
// radio group), named after the control.

#include <memory>
#include <string>

#include "toolkit/backend.h"

namespace tk {
class TControl;
}

namespace tk::qt {

class FormWindow;

// The widgets are children of `window`, made now from the control's state;
// labels lie beneath every windowed control.
std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, FormWindow& window);

// The size of one line of `utf8` drawn in `font`, as a label's widget would
// draw it: the same font's metrics, so no widget is needed.
TSize MeasureTextLine(const std::string& utf8, const TFont& font);

}  // namespace tk::qt
