// Implements the listeners that turn a control element's focus, key, mouse
// and text events into the reports of input.h. The elements keep their look
// (pressed, focused) but never act on their own: the core decides what a
// press and release mean. Entries and memos keep their mouse for selecting
// text. A click without a mouse (detail 0, assistive technology's press
// action: keys are never let through to click) is reported as a tool's click.
// An F6 the core leaves takes the focus out of the windows to the page's
// footer (backend.cpp).

#include "toolkit/web/control_window.h"

#include <emscripten.h>

#include "toolkit/web/backend_parts.h"

namespace tk::web {
namespace {

// clang-format off
EM_JS(void, ListenToControl, (int id, int clickable), {
  var W = Module.pyrolune;
  var element = W.elements[id];
  // Numbered as tk::Key.
  var keys = {"Tab": 0, "ArrowUp": 1, "ArrowDown": 2, "ArrowLeft": 3, "ArrowRight": 4,
              " ": 5, "Enter": 6, "F6": 7, "Escape": 8};
  var items = element.querySelectorAll("[data-item]");
  var itemOf = function(target) {
    var item = target.closest ? target.closest("[data-item]") : null;
    return item && element.contains(item) ? Number(item.dataset.item) : -1;
  };
  element.addEventListener("focusin", function(event) {
    W.deliver({kind: 0, element: id, item: itemOf(event.target)});
  });
  element.addEventListener("keydown", function(event) {
    var key = keys[event.key];
    if (key === undefined) return;
    var used = W.deliver({kind: 4, element: id, item: itemOf(event.target), key: key,
                          shift: event.shiftKey ? 1 : 0, control: event.ctrlKey ? 1 : 0,
                          alt: event.altKey ? 1 : 0});
    if (used || (clickable && key !== 0)) event.preventDefault();
    // F6 past the program's last (or first) window: on to the page's own
    // content, as a browser's F6 goes on from the page to its toolbar.
    if (!used && key === 7) {
      event.preventDefault();
      W.leaveWindows();
    }
  });
  element.addEventListener("input", function(event) {
    W.deliver({kind: 5, element: id, text: event.target.value});
  });
  if (!clickable) return;
  element.addEventListener("mousedown", function(event) {
    if (event.button !== 0) return;
    event.preventDefault();
    var item = itemOf(event.target);
    if (items.length && item < 0) return;
    var pressed = item >= 0 ? items[item] : element;
    var target = pressed.querySelector("input") || (element.tabIndex >= 0 ? element : null);
    if (target && document.activeElement !== target) target.focus();
    W.pressed = {element: pressed, control: id, item: item};
    pressed.classList.add("down");
    W.deliver({kind: 1, element: id, item: item});
  });
  element.addEventListener("click", function(event) {
    event.preventDefault();
    if (event.detail === 0) {
      W.deliver({kind: 3, element: id, item: itemOf(event.target)});
    }
  });
  element.addEventListener("keyup", function(event) {
    if (event.key === " " || event.key === "Enter") event.preventDefault();
  });
});
// clang-format on

}  // namespace

void WatchControl(int element, TWinControl& control, Clicks clicks) {
  ReportsAbout(element, control);
  ListenToControl(element, clicks == Clicks::Reported ? 1 : 0);
}

void UnwatchControl(int element) {
  ForgetReportsAbout(element);
}

}  // namespace tk::web
