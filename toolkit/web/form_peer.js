// The page's side of form_peer.cpp: a form's frame (title bar, close box,
// client area), its activation and close reports, its showing, hiding and
// stacking.
/* global Report, ListenToFrame */
mergeInto(LibraryManager.library, {
  CreateFrame__deps: ["$ListenToFrame"],
  CreateFrame: function(caption, left, top, width, height) {
    var W = Module.pyrolune;
    var frame = document.createElement("div");
    frame.className = "form";
    frame.hidden = true;
    frame.setAttribute("role", "region");
    frame.setAttribute("aria-label", UTF8ToString(caption));
    // The outer size: a border of 1 around the title bar and client area.
    frame.pyroluneDesigned = {left: left, top: top, width: width + 2, height: height + 24};
    var bar = document.createElement("div");
    bar.className = "titlebar";
    var title = document.createElement("span");
    title.textContent = UTF8ToString(caption);
    var close = document.createElement("button");
    close.className = "close";
    close.tabIndex = -1;
    close.setAttribute("aria-label", "Close");
    close.textContent = "\u00d7";
    bar.append(title, close);
    var client = document.createElement("div");
    client.className = "client";
    client.style.width = width + "px";
    client.style.height = height + "px";
    frame.append(bar, client);
    W.desktop.append(frame);
    var id = W.add(frame);
    frame.pyroluneClient = client;
    frame.pyroluneTop = false;
    W.moveByCaption(frame, bar);
    ListenToFrame(W, id, close);
    return id;
  },
  $ListenToFrame__deps: ["$Report"],
  $ListenToFrame: function(W, id, close) {
    var frame = W.elements[id];
    // A press brings the frame forward, as a window manager raises a window
    // that is clicked; activation is the core's to hear.
    frame.addEventListener("mousedown", function() { W.stack(frame, true); }, true);
    var activate = function() {
      if (W.active !== id) {
        W.active = id;
        W.deliver({kind: Report.FormActivated, element: id});
      }
    };
    frame.addEventListener("mousedown", activate, true);
    frame.addEventListener("focusin", activate, true);
    // A press on what takes no focus (a label, the client area, the caption,
    // the close box) leaves the focus where it is, as on the desktop; the
    // browser would move it to the page, from where Tab leaves the windows.
    frame.addEventListener("mousedown", function(event) {
      if (!event.target.closest("input, textarea")) event.preventDefault();
    });
    close.addEventListener("click", function(event) {
      event.preventDefault();
      W.deliver({kind: Report.CloseRequested, element: id});
    });
  },
  RemoveFrame: function(id) {
    var W = Module.pyrolune;
    W.elements[id].remove();
    if (W.active === id) W.active = -1;
  },
  StackFrame: function(id, raise) {
    var W = Module.pyrolune;
    W.stack(W.elements[id], raise !== 0);
  },
  ShowFrame__deps: ["$Report"],
  ShowFrame: function(id) {
    var W = Module.pyrolune;
    W.hideLaidOut(W.elements[id]);
    W.elements[id].hidden = false;
    W.fit();
    if (W.active !== id) {
      // Activation reaches the core after the show, as a desktop announces it.
      W.active = id;
      W.queue.push({kind: Report.FormActivated, element: id});
    }
  },
  HideFrame__deps: ["$Report"],
  HideFrame: function(id) {
    var W = Module.pyrolune;
    W.hideLaidOut(null);
    W.elements[id].hidden = true;
    W.fit();
    if (W.active === id) {
      // The active window went away: the program as a whole is handed the
      // activation, as a desktop hands it on, and the core picks the window.
      W.active = -1;
      W.queue.push({kind: Report.ApplicationActivated});
    }
  },
  SetFrameTop: function(id, top) {
    Module.pyrolune.elements[id].pyroluneTop = top !== 0;
  },
  SetFrameInert: function(id, inert) {
    Module.pyrolune.elements[id].inert = inert !== 0;
  },
  ActivateFrame__deps: ["$Report"],
  ActivateFrame: function(id) {
    var W = Module.pyrolune;
    if (W.active !== id) {
      W.active = id;
      W.queue.push({kind: Report.FormActivated, element: id});
    }
  }
});
