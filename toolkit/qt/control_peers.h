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

// How wide a caption of `item` (-1 for the control's own) may be in the room
// the style leaves it in the control's box: inside a button's frame, beside a
// check box's or radio item's indicator. 0 for controls without one.
int CaptionRoomOf(const TControl& control, int item);

// The size of one line of `utf8` drawn in `font`, as a label's widget would
// draw it: the same font's metrics, so no widget is needed.
TSize MeasureTextLine(const std::string& utf8, const TFont& font);

}  // namespace tk::qt
