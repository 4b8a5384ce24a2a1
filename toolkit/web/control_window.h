#pragma once

// The page element standing for a windowed control: its listeners report the
// user's input on it to the core (focus arriving, the keys of input.h, mouse
// presses and releases where the control is clicked, assistive clicks,
// edits) and keep the element's own reactions to them (clicks, toggles,
// selections, focus moves) from happening.

namespace tk {
class TWinControl;
}

namespace tk::web {

enum class Clicks { Reported, Ignored };

// Reports about `element` (a control's outer element; radio items inside it
// carry data-item) go to `control` from now on.
void WatchControl(int element, TWinControl& control, Clicks clicks);
void UnwatchControl(int element);

}  // namespace tk::web
