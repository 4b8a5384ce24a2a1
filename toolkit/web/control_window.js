// The page's side of control_window.cpp: the listeners of a control's
// element, which report its focus, keys, edits and clicks and keep the
// element from acting on them by itself.
/* global Key, Report, ListenToClicks */
mergeInto(LibraryManager.library, {
  ListenToControl__deps: ["$Key", "$Report", "$ListenToClicks"],
  ListenToControl: function(id, clickable) {
    var W = Module.pyrolune;
    var element = W.elements[id];
    var keys = {"Tab": Key.Tab, "ArrowUp": Key.Up, "ArrowDown": Key.Down, "ArrowLeft": Key.Left,
                "ArrowRight": Key.Right, " ": Key.Space, "Enter": Key.Enter, "F6": Key.F6,
                "Escape": Key.Escape};
    var itemOf = function(target) {
      var item = target.closest ? target.closest("[data-item]") : null;
      return item && element.contains(item) ? Number(item.dataset.item) : -1;
    };
    element.addEventListener("focusin", function(event) {
      W.deliver({kind: Report.FocusEntered, element: id, item: itemOf(event.target)});
    });
    element.addEventListener("keydown", function(event) {
      var key = keys[event.key];
      if (key === undefined) return;
      var used = W.deliver({kind: Report.KeyPressed, element: id, item: itemOf(event.target),
                            key: key, shift: event.shiftKey ? 1 : 0,
                            control: event.ctrlKey ? 1 : 0, alt: event.altKey ? 1 : 0});
      if (used || (clickable && key !== Key.Tab)) event.preventDefault();
      // F6 past the program's last (or first) window: on to the page's own
      // content, as a browser's F6 goes on from the page to its toolbar.
      if (!used && key === Key.F6) {
        event.preventDefault();
        W.leaveWindows();
      }
    });
    element.addEventListener("input", function(event) {
      W.deliver({kind: Report.TextEdited, element: id, text: event.target.value});
    });
    if (clickable) ListenToClicks(W, id, itemOf);
  },
  // The presses of a clicked control, and its clicks without a mouse.
  $ListenToClicks__deps: ["$Report"],
  $ListenToClicks: function(W, id, itemOf) {
    var element = W.elements[id];
    var items = element.querySelectorAll("[data-item]");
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
      W.deliver({kind: Report.MousePressed, element: id, item: item});
    });
    element.addEventListener("click", function(event) {
      event.preventDefault();
      if (event.detail === 0) {
        W.deliver({kind: Report.ClickedByTool, element: id, item: itemOf(event.target)});
      }
    });
    element.addEventListener("keyup", function(event) {
      if (event.key === " " || event.key === "Enter") event.preventDefault();
    });
  }
});
