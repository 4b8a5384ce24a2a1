// The page's side of message_box.cpp: a modal box over the page, the page's
// own content inert until the program, woken by the answer, closes it.
/* global ErrorChoice, Report, MakeInertBehind, PlaceBox */
mergeInto(LibraryManager.library, {
  OpenBox__deps: ["$ErrorChoice", "$Report", "$MakeInertBehind", "$PlaceBox"],
  OpenBox: function(owner, caption, text, isError) {
    var W = Module.pyrolune;
    var box = document.createElement("div");
    box.className = "box";
    // A dialog named by its caption, its text its own content, that takes
    // the focus itself: a screen reader reads caption and text once, as the
    // box's. An alert dialog, an alert or a description is read twice by
    // Orca 43 or 48; with the focus on OK, Orca 43 reads OK alone; and the
    // focus moved on to OK a little later loses the box's reading whenever
    // Orca lags behind.
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-modal", "true");
    box.tabIndex = -1;
    var number = W.elements.length;
    box.innerHTML = "<div class=titlebar><span id=pyrolune-box-caption-" + number +
        "></span><button class=close tabindex=-1 aria-hidden=true>\u00d7</button></div>" +
        "<div class=body><span class=sign aria-hidden=true></span><p></p></div>" +
        "<div class=buttons></div>";
    box.setAttribute("aria-labelledby", "pyrolune-box-caption-" + number);
    box.querySelector(".titlebar span").textContent = UTF8ToString(caption);
    box.querySelector("p").textContent = UTF8ToString(text);
    if (!isError) box.querySelector(".sign").remove();
    else box.classList.add("error");
    var answer = function(value) {
      if (box.pyroluneAnswer !== undefined) return;
      box.pyroluneAnswer = value;
      W.deliver({kind: Report.BoxAnswered});
    };
    var buttons = isError ? [["OK", ErrorChoice.Ok], ["Cancel", ErrorChoice.Cancel]] :
        [["OK", ErrorChoice.Ok]];
    var escape = buttons[buttons.length - 1][1];
    buttons.forEach(function(choice) {
      var button = document.createElement("button");
      button.textContent = choice[0];
      button.addEventListener("click", function(event) {
        event.preventDefault();
        answer(choice[1]);
      });
      box.querySelector(".buttons").append(button);
    });
    box.querySelector(".close").addEventListener("click", function() { answer(escape); });
    box.addEventListener("keydown", function(event) {
      // On the box itself, Enter and Space press the default button, OK, as
      // they would with the focus on it.
      if (event.key === "Escape") answer(escape);
      else if ((event.key === "Enter" || event.key === " ") && event.target === box) answer(ErrorChoice.Ok);
      else return;
      event.preventDefault();
    });
    MakeInertBehind(W, box);
    W.boxes++;
    box.style.zIndex = 200000 + W.boxes;
    W.desktop.append(box);
    PlaceBox(box, owner >= 0 ? W.elements[owner] : null);
    W.openBox = box;
    box.focus();
  },
  // The page's own lines and any box below stay inert while the box is up
  // (the windows are inert because the core disables them); the announcer,
  // never inert, is emptied.
  $MakeInertBehind: function(W, box) {
    var behind = Array.from(W.desktop.children).filter(function(element) {
      return !element.classList.contains("form");
    }).concat(Array.from(document.body.children).filter(
        function(element) { return element !== W.desktop && element !== W.announcer &&
                                   element.tagName !== "SCRIPT"; }));
    if (W.announcer) W.announcer.textContent = "";
    box.pyroluneBehind = behind.map(function(element) {
      var before = element.inert;
      element.inert = true;
      return [element, before];
    });
  },
  // Centred on the owner's frame where it is shown, else on the page's view.
  $PlaceBox: function(box, frame) {
    var area = frame && !frame.hidden ? frame.getBoundingClientRect() :
        {left: 0, top: 0, width: window.innerWidth, height: window.innerHeight};
    box.style.left = Math.max(0, Math.round(area.left + (area.width - box.offsetWidth) / 2 + window.scrollX)) + "px";
    box.style.top = Math.max(0, Math.round(area.top + (area.height - box.offsetHeight) / 2 + window.scrollY)) + "px";
  },
  BoxAnswered: function() {
    return Module.pyrolune.openBox.pyroluneAnswer !== undefined ? 1 : 0;
  },
  CloseBox: function() {
    var W = Module.pyrolune;
    var box = W.openBox;
    box.pyroluneBehind.forEach(function(entry) { entry[0].inert = entry[1]; });
    box.remove();
    W.boxes--;
    var below = W.desktop.querySelectorAll(".box");
    W.openBox = below.length ? below[below.length - 1] : null;
    return box.pyroluneAnswer;
  }
});
