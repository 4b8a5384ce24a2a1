// The page's side of control_peers.cpp: the element of each kind of control,
// its look and text, and the measures of its captions.
/* global Report */
mergeInto(LibraryManager.library, {
  CreateElement: function(frame, tag, name, left, top, width, height) {
    var W = Module.pyrolune;
    var element = document.createElement(UTF8ToString(tag));
    element.className = "control";
    element.dataset.name = UTF8ToString(name);
    element.style.left = left + "px";
    element.style.top = top + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
    W.elements[frame].pyroluneClient.append(element);
    return W.add(element);
  },
  SetLook: function(id, fontHeight, bold, color, textAlign, visible) {
    var style = Module.pyrolune.elements[id].style;
    if (fontHeight) style.fontSize = Math.abs(fontHeight) + "px";
    if (bold) style.fontWeight = "bold";
    if (color >= 0) {
      style.color = "rgb(" + (color & 255) + "," + ((color >> 8) & 255) + "," + ((color >> 16) & 255) + ")";
    }
    style.textAlign = UTF8ToString(textAlign);
    Module.pyrolune.elements[id].hidden = !visible;
  },
  SetElementText: function(id, text) {
    var element = Module.pyrolune.elements[id];
    var value = UTF8ToString(text);
    var target = element.querySelector(".caption") || element;
    if ("value" in target && target.tagName !== "BUTTON") target.value = value;
    else target.textContent = value;
  },
  SetElementHidden: function(id, hidden) {
    Module.pyrolune.elements[id].hidden = hidden !== 0;
  },
  FocusElement: function(id, item) {
    var element = Module.pyrolune.elements[id];
    var items = element.querySelectorAll("[data-item] input");
    var target = item >= 0 && items[item] ? items[item] : (element.querySelector("input") || element);
    target.focus();
  },
  SelectElementText: function(id) {
    Module.pyrolune.elements[id].select();
  },
  SetElementChecked: function(id, checked) {
    Module.pyrolune.elements[id].querySelector("input").checked = checked !== 0;
  },
  SetElementItem: function(id, index) {
    Module.pyrolune.elements[id].querySelectorAll("[data-item] input").forEach(function(radio, item) {
      radio.checked = item === index;
    });
  },
  MakeCheckBox: function(id, caption, captionLeft, checked) {
    var element = Module.pyrolune.elements[id];
    element.classList.add("checkbox");
    if (captionLeft) element.classList.add("caption-left");
    var box = document.createElement("input");
    box.type = "checkbox";
    box.checked = checked !== 0;
    box.id = "pyrolune-" + id;
    var text = document.createElement("label");
    text.className = "caption";
    text.htmlFor = box.id;
    text.textContent = UTF8ToString(caption);
    element.append(box, text);
  },
  AddRadioItem: function(id, item, caption, left, top, width, height, checked) {
    var element = Module.pyrolune.elements[id];
    var wrapper = document.createElement("div");
    wrapper.className = "item";
    wrapper.dataset.item = item;
    wrapper.style.left = left + "px";
    wrapper.style.top = top + "px";
    wrapper.style.width = width + "px";
    wrapper.style.height = height + "px";
    var radio = document.createElement("input");
    radio.type = "radio";
    radio.name = "pyrolune-" + id;
    radio.id = "pyrolune-" + id + "-" + item;
    radio.checked = checked !== 0;
    var text = document.createElement("label");
    text.htmlFor = radio.id;
    text.textContent = UTF8ToString(caption);
    wrapper.append(radio, text);
    element.append(wrapper);
  },
  SetGroupCaption: function(id, caption, captionLine) {
    var element = Module.pyrolune.elements[id];
    element.classList.add("group");
    element.tabIndex = -1;
    element.style.setProperty("--caption-line", captionLine + "px");
    var legend = element.querySelector(".legend") || document.createElement("span");
    legend.className = "legend";
    legend.textContent = UTF8ToString(caption);
    legend.hidden = !legend.textContent;
    element.prepend(legend);
  },
  SetBevel: function(id, borderStyle, width) {
    var style = Module.pyrolune.elements[id].style;
    style.borderStyle = UTF8ToString(borderStyle);
    style.borderWidth = style.borderStyle !== "none" ? width + "px" : "0";
  },
  SetMemo: function(id, readOnly, wordWrap) {
    var memo = Module.pyrolune.elements[id];
    memo.readOnly = readOnly !== 0;
    memo.wrap = wordWrap ? "soft" : "off";
  },
  SetEntry: function(id, maxLength) {
    var entry = Module.pyrolune.elements[id];
    entry.type = "text";
    // The digit keyboard, without refusing a sign, blanks or a prefix.
    entry.inputMode = "numeric";
    if (maxLength > 0) entry.maxLength = maxLength;
  },
  // Laid out as a label's text is, in the page's styles and the user's (text
  // spacing, a minimum font size), which a canvas would not follow. Until the
  // program next waits, nothing but the program changes the page, and it never
  // restyles this line: a text measured once keeps its size meanwhile, so the
  // core's repeated measures of a caption cost one layout.
  MeasureLine: function(text, pixels, bold, size) {
    var W = Module.pyrolune;
    if (!W.measured) {
      W.measured = new Map();
      queueMicrotask(function() { W.measured = null; });
    }
    var key = pixels + (bold ? " bold " : " normal ") + UTF8ToString(text);
    var known = W.measured.get(key);
    if (!known) {
      if (!W.measure) {
        W.measure = document.createElement("div");
        W.measure.setAttribute("aria-hidden", "true");
        W.measure.style.cssText = "position: absolute; left: 0; top: 0; visibility: hidden; " +
                                  "white-space: pre; margin: 0; padding: 0; border: 0";
        document.body.append(W.measure);
      }
      W.measure.style.fontSize = pixels + "px";
      W.measure.style.fontWeight = bold ? "bold" : "normal";
      W.measure.textContent = UTF8ToString(text);
      var box = W.measure.getBoundingClientRect();
      known = [Math.ceil(box.width), Math.ceil(box.height)];
      W.measured.set(key, known);
    }
    HEAP32[size >> 2] = known[0];
    HEAP32[(size >> 2) + 1] = known[1];
  },
  // How wide a line the caption of a button, a check box or a radio item (-1
  // for the control's own) may be, as the page lays the control out.
  CaptionRoomOf: function(id, item) {
    var element = Module.pyrolune.elements[id];
    var box = item >= 0 ? element.querySelectorAll("[data-item]")[item] : element;
    if (!box) return 0;
    // A window not yet shown has no layout: it is laid out, unseen, for this
    // and its other measures (backend.js); a hidden control is shown for the
    // measure and hidden again before anything is painted.
    var W = Module.pyrolune;
    var shown = [];
    for (var up = box; up; up = up.parentElement) {
      if (up.hidden && up.classList.contains("form")) W.layOutHidden(up);
      else if (up.hidden) { up.hidden = false; shown.push(up); }
    }
    var style = getComputedStyle(box);
    // The box's content less everything beside the caption: the indicator, its
    // margins and the gap, as the page lays them out in the user's styles too.
    var room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    var children = Array.from(box.children).filter(function(child) { return child.tagName !== "LABEL"; });
    children.forEach(function(child) {
      var margins = getComputedStyle(child);
      room -= child.getBoundingClientRect().width + parseFloat(margins.marginLeft) +
              parseFloat(margins.marginRight);
    });
    if (children.length && box.children.length > 1) room -= parseFloat(style.columnGap) || 0;
    shown.forEach(function(hidden) { hidden.hidden = true; });
    return Math.max(1, Math.floor(room));
  },
  SetCaptionPixels: function(id, item, pixels) {
    var element = Module.pyrolune.elements[id];
    var box = item >= 0 ? element.querySelectorAll("[data-item]")[item] : element;
    var caption = box && (box.querySelector("label") || box);
    if (caption) caption.style.fontSize = pixels + "px";
  },
  // A line of text that only the page's and the user's styles resize: when it
  // changes size, every label and control caption is fitted again.
  ListenForTextMetrics__deps: ["$Report"],
  ListenForTextMetrics: function() {
    var W = Module.pyrolune;
    var sample = document.createElement("div");
    sample.setAttribute("aria-hidden", "true");
    sample.style.cssText = "position: absolute; left: 0; top: 0; visibility: hidden; " +
                           "white-space: pre; margin: 0; padding: 0; border: 0; font-weight: bold";
    sample.textContent = "Peak wavelength";
    document.body.append(sample);
    var seen = null;
    new ResizeObserver(function() {
      var size = sample.offsetWidth + "x" + sample.offsetHeight;
      if (seen !== null && size !== seen) W.deliver({kind: Report.TextMetricsChanged, element: -1});
      seen = size;
    }).observe(sample);
  },
  PlaceElement: function(id, left, top, width, height, pixels, bold) {
    var style = Module.pyrolune.elements[id].style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = width + "px";
    style.height = height + "px";
    style.fontSize = pixels + "px";
    style.fontWeight = bold ? "bold" : "normal";
  },
  RemoveElement: function(id) {
    Module.pyrolune.elements[id].remove();
  }
});
