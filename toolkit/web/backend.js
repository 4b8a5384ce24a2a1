// The page's side of backend.cpp: the shared state of the page's script,
// Module.pyrolune (the page elements by number, the report that is being
// handled, the reports the program's own actions cause), and the listeners of
// the page as a whole.
/* global Report, AddWindowManager, AddLifetime, ListenToPage */
mergeInto(LibraryManager.library, {
  InstallPageState__deps: ["$AddWindowManager", "$AddLifetime", "$ListenToPage"],
  InstallPageState: function() {
    var W = Module.pyrolune = {
      // The page elements by number: forms, controls, radio items.
      elements: [],
      // Set while the program waits for the page: calling it hands over
      // W.pending and runs the program until it waits again.
      wake: null,
      pending: null,
      // Whether the core used the key of the report handled last.
      used: 1,
      // Modal boxes up, for their stacking and to keep the focus in the top
      // one. Reports that the program's own actions cause (an activation after
      // a show) wait in the queue until it waits for the page again.
      boxes: 0,
      queue: [],
      // The last stacking order given, the form the page takes as active, the
      // press the mouse still holds.
      z: 0,
      active: -1,
      pressed: null,
      // Whether the primary button is down, wherever it went down.
      buttonDown: false,
      // Frames not shown yet that a measure laid out (control_peers.js):
      // invisible, and hidden again when the program next waits or when a
      // frame is shown or hidden, so that measuring a whole window lays it out
      // once, not once per measure.
      laidOutHidden: [],
      layOutHidden: function(frame) {
        if (!W.laidOutHidden.length) queueMicrotask(function() { W.hideLaidOut(null); });
        W.laidOutHidden.push(frame);
        frame.hidden = false;
        frame.style.visibility = "hidden";
      },
      // `shown` stays laid out: it is about to be shown.
      hideLaidOut: function(shown) {
        W.laidOutHidden.forEach(function(frame) {
          frame.style.visibility = "";
          if (frame !== shown) frame.hidden = true;
        });
        W.laidOutHidden = [];
      },
      desktop: document.getElementById("pyrolune") || document.body,
      add: function(element) {
        W.elements.push(element);
        return W.elements.length - 1;
      },
      // Hands a report to the program, whatever is up: the core decides what
      // it takes. True when the page must drop the event that made it (a key
      // the core used).
      deliver: function(report) {
        if (!W.wake) {
          // The program is running and caused this event itself (a focus it
          // gave): the core already knows.
          return false;
        }
        W.pending = report;
        W.used = 1;
        var wake = W.wake;
        W.wake = null;
        wake();
        W.pending = null;
        return W.used !== 0;
      }
    };
    AddWindowManager(W);
    AddLifetime(W);
    ListenToPage(W);
  },
  // The page is its own window manager: it stacks and fits the frames and
  // moves them by their captions.
  $AddWindowManager: function(W) {
    // Puts a frame in its place among the others: brought forward when
    // `raise`, and within the band of frames that stay on top if it is one.
    W.stack = function(frame, raise) {
      if (raise) frame.pyroluneOrder = ++W.z;
      frame.style.zIndex = (frame.pyroluneTop ? 100000 : 0) + (frame.pyroluneOrder || 0);
    };
    // Fits the frames to the page's width. Where the shown ones fit side by
    // side they stand at their designed places (or where the user moved
    // them); else they stack at the left, the calculator above, each scaled
    // as a whole (layout, text and hit areas together, as a desktop scales)
    // to the width when it is wider.
    W.fit = function() {
      var width = document.documentElement.clientWidth;
      var frames = W.elements.filter(function(element) {
        return element.classList.contains("form");
      });
      var fits = frames.every(function(frame) {
        var place = frame.pyroluneDesigned;
        return frame.hidden || (place.left >= 0 && place.left + place.width <= width);
      });
      var top = 0;
      frames.forEach(function(frame) {
        var place = frame.pyroluneDesigned;
        // Rounded down, and borders keep a whole pixel at any zoom, so
        // that the zoomed frame never passes the edge.
        var scale = fits ? 1 : Math.min(1, Math.floor((width - 2) / place.width * 1000) / 1000);
        // The zoom scales the frame's own left and top too.
        frame.style.zoom = scale;
        frame.style.left = (fits ? place.left : 0) / scale + "px";
        frame.style.top = (fits ? place.top : top) / scale + "px";
        if (!fits && !frame.hidden) top += place.height * scale + 8;
      });
      W.desktop.style.minHeight = fits ? "" : top + "px";
    };
    // A press on the caption (not its close box) moves the frame with the
    // pointer, as a window manager moves a window.
    W.moveByCaption = function(frame, caption) {
      caption.addEventListener("pointerdown", function(event) {
        if (event.button !== 0 || event.target.closest(".close")) return;
        var place = frame.pyroluneDesigned;
        var start = {x: event.clientX, y: event.clientY, left: place.left, top: place.top};
        var scale = parseFloat(frame.style.zoom) || 1;
        caption.setPointerCapture(event.pointerId);
        var move = function(moved) {
          place.left = Math.round(start.left + (moved.clientX - start.x));
          place.top = Math.max(0, Math.round(start.top + (moved.clientY - start.y)));
          frame.style.left = place.left / scale + "px";
          frame.style.top = place.top / scale + "px";
        };
        var end = function() {
          caption.removeEventListener("pointermove", move);
          caption.removeEventListener("pointerup", end);
          caption.removeEventListener("pointercancel", end);
        };
        caption.addEventListener("pointermove", move);
        caption.addEventListener("pointerup", end);
        caption.addEventListener("pointercancel", end);
      });
    };
    // Takes the focus out of the windows to the page's own content after
    // them: the footer's link.
    W.leaveWindows = function() {
      var link = document.querySelector("footer a");
      if (link) link.focus();
    };
  },
  // The program's run in the page: its pauses for the page, its end.
  $AddLifetime: function(W) {
    // Pauses the program until `onWait` is given the means to wake it. The
    // first pause is the program going interactive; from then on the page
    // learns its exit code when main returns.
    W.sleep = function(onWait) {
      Asyncify.handleSleep(onWait);
      if (Asyncify.currData && !W.started) {
        W.started = true;
        document.documentElement.dataset.pyrolune = "running";
        performance.mark("pyrolune-running");
        Asyncify.whenDone().then(W.ended);
      }
    };
    // The program has ended: its windows go, a line tells how to start it
    // again, and the exit code stays on the page for whoever asks.
    W.ended = function(code) {
      W.elements.forEach(function(element) {
        if (element.classList.contains("form")) element.hidden = true;
      });
      document.documentElement.dataset.pyrolune = "ended";
      document.documentElement.dataset.exitCode = code;
      var line = document.getElementById("ended");
      if (line) {
        line.textContent = "Pyrolune has ended (exit code " + code +
            "). Reload the page to start it again.";
        line.hidden = false;
      }
    };
  },
  $ListenToPage__deps: ["$Report"],
  $ListenToPage: function(W) {
    // A press outside the box that is up leaves the focus in the box, as a
    // modal window keeps it.
    document.addEventListener("mousedown", function(event) {
      if (event.button === 0) W.buttonDown = true;
      if (W.boxes > 0 && !(W.openBox && W.openBox.contains(event.target))) {
        event.preventDefault();
      }
    }, true);
    window.addEventListener("resize", function() { W.fit(); });
    // F6 from the page's own content goes back into the windows, to the first
    // shown one (Shift+F6: the last), as a window manager activates a window.
    document.addEventListener("keydown", function(event) {
      if (event.key !== "F6" || W.desktop.contains(event.target)) return;
      event.preventDefault();
      var frames = W.elements.filter(function(element) {
        return element.classList.contains("form") && !element.hidden && !element.inert;
      });
      var frame = event.shiftKey ? frames[frames.length - 1] : frames[0];
      if (!frame) return;
      W.stack(frame, true);
      W.active = W.elements.indexOf(frame);
      W.deliver({kind: Report.FormActivated, element: W.active});
    });
    document.addEventListener("mouseup", function(event) {
      if (event.button === 0) W.buttonDown = false;
      var press = W.pressed;
      if (!press || event.button !== 0) return;
      W.pressed = null;
      press.element.classList.remove("down");
      var over = press.element.contains(event.target);
      W.deliver({kind: Report.MouseReleased, element: press.control, item: press.item,
                 over: over ? 1 : 0});
    }, true);
  },
  // `text` as UTF-8 in the program's memory, which the program frees.
  $CopyToProgram: function(text) {
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  IsButtonDown: function() {
    return Module.pyrolune.buttonDown ? 1 : 0;
  },
  // index.html carries the program's title already: setting the same one
  // again would still replace the title's text, at the start's expense.
  NamePage: function(title) {
    var name = UTF8ToString(title);
    if (document.title !== name) document.title = name;
  }
});
