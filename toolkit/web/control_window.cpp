// Watches a control's element: its listeners (control_window.js) turn its
// focus, key, mouse and text events into the reports of input.h. The
// elements keep their look (pressed, focused) but never act on their own:
// the core decides what a press and release mean. Entries and memos keep
// their mouse for selecting text. A click without a mouse (detail 0,
// assistive technology's press action: keys are never let through to click)
// is reported as a tool's click. An F6 the core leaves takes the focus out
// of the windows to the page's footer (backend.js).

#include "toolkit/web/control_window.h"

#include "toolkit/web/backend_parts.h"

// The page's side, in control_window.js.
extern "C" {
void ListenToControl(int id, int clickable) noexcept;
}

namespace tk::web {

void WatchControl(int element, TWinControl& control, Clicks clicks) {
  ReportsAbout(element, control);
  ListenToControl(element, clicks == Clicks::Reported ? 1 : 0);
}

void UnwatchControl(int element) {
  ForgetReportsAbout(element);
}

}  // namespace tk::web
