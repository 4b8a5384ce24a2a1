// The page's side of control_peers.cpp: the element of each kind of control,
// its look and text, and the measures of its captions.
/* global Report, AddCheckBoxParts, RadioItem, AddLineMeasure, ThisWait, LaidOutCaptionRoom,
   ReadTextMetrics, FirstFaceRanges, CanvasMeasure, CanvasLine */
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
  MakeCheckBox__deps: ["$AddCheckBoxParts"],
  MakeCheckBox: function(id, caption, captionLeft, checked) {
    AddCheckBoxParts(Module.pyrolune.elements[id], "pyrolune-" + id, UTF8ToString(caption),
                     captionLeft, checked);
  },
  // A check box's square and caption, in `element`; `name`, the square's id.
  $AddCheckBoxParts: function(element, name, caption, captionLeft, checked) {
    element.classList.add("checkbox");
    if (captionLeft) element.classList.add("caption-left");
    var box = document.createElement("input");
    box.type = "checkbox";
    box.checked = checked !== 0;
    box.id = name;
    var text = document.createElement("label");
    text.className = "caption";
    text.htmlFor = box.id;
    text.textContent = caption;
    element.append(box, text);
  },
  AddRadioItem__deps: ["$RadioItem"],
  AddRadioItem: function(id, item, caption, left, top, width, height, checked) {
    var wrapper = RadioItem("pyrolune-" + id, item, UTF8ToString(caption), checked);
    wrapper.style.left = left + "px";
    wrapper.style.top = top + "px";
    wrapper.style.width = width + "px";
    wrapper.style.height = height + "px";
    Module.pyrolune.elements[id].append(wrapper);
  },
  // A radio item of the group `name`, its circle and caption.
  $RadioItem: function(name, item, caption, checked) {
    var wrapper = document.createElement("div");
    wrapper.className = "item";
    wrapper.dataset.item = item;
    var radio = document.createElement("input");
    radio.type = "radio";
    radio.name = name;
    radio.id = name + "-" + item;
    radio.checked = checked !== 0;
    var text = document.createElement("label");
    text.htmlFor = radio.id;
    text.textContent = caption;
    wrapper.append(radio, text);
    return wrapper;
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
  // spacing, a minimum font size). Until the program next waits, nothing but
  // the program changes the page, and it never restyles this line: a text
  // measured once keeps its size meanwhile, so the core's repeated measures of
  // a caption cost one layout, and none where the canvas measures as the page
  // lays out (CanvasLine).
  MeasureLine: function(text, pixels, bold, size) {
    var known = Module.pyrolune.measureLine(UTF8ToString(text), pixels, bold !== 0);
    HEAP32[size >> 2] = known[0];
    HEAP32[(size >> 2) + 1] = known[1];
  },
  $AddLineMeasure__deps: ["$ThisWait", "$CanvasLine"],
  $AddLineMeasure: function(W) {
    W.measureLine = function(line, pixels, bold) {
      var lines = ThisWait(W).lines;
      var key = pixels + (bold ? " bold " : " normal ") + line;
      var known = lines.get(key) || CanvasLine(W.textMetrics, line, pixels, bold);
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
        W.measure.textContent = line;
        var box = W.measure.getBoundingClientRect();
        known = [Math.ceil(box.width), Math.ceil(box.height)];
      }
      lines.set(key, known);
      return known;
    };
  },
  // What the program measured since it last waited, which keeps meanwhile.
  $ThisWait: function(W) {
    if (!W.thisWait) {
      W.thisWait = {lines: new Map(), rooms: new Map()};
      queueMicrotask(function() { W.thisWait = null; });
    }
    return W.thisWait;
  },
  // How wide a line the caption of a button, a check box or a radio item (-1
  // for the control's own) may be, as the page lays the control out. What a
  // kind of box keeps beside its caption (borders, an indicator and its gap)
  // is the same for every box of the kind: as a sample laid out with the
  // page has it (ListenForTextMetrics), else as the first of the kind laid out
  // since the program last waited has it.
  CaptionRoomOf__deps: ["$ThisWait", "$LaidOutCaptionRoom"],
  CaptionRoomOf: function(id, item) {
    var W = Module.pyrolune;
    var element = W.elements[id];
    var box = item >= 0 ? element.querySelectorAll("[data-item]")[item] : element;
    if (!box) return 0;
    var kind = box.tagName + " " + box.className;
    var width = parseFloat(box.style.width);
    var beside = W.textMetrics.beside.get(kind);
    if (beside === undefined) {
      var rooms = ThisWait(W).rooms;
      if (!rooms.has(kind)) rooms.set(kind, width - LaidOutCaptionRoom(box));
      beside = rooms.get(kind);
    }
    return Math.max(1, Math.floor(width - beside));
  },
  $LaidOutCaptionRoom: function(box) {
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
    return room;
  },
  SetCaptionPixels: function(id, item, pixels) {
    var element = Module.pyrolune.elements[id];
    var box = item >= 0 ? element.querySelectorAll("[data-item]")[item] : element;
    var caption = box && (box.querySelector("label") || box);
    if (caption) caption.style.fontSize = pixels + "px";
  },
  // Samples that only the page's and the user's styles resize, laid out with
  // the page: when one changes size, every label and control caption is
  // fitted again. Lines of text: at the captions' size, at the smallest, which
  // a minimum font size enlarges, and at a size large enough to read a face's
  // line gap whole. A box of each kind whose caption has a room.
  ListenForTextMetrics__deps: ["$Report", "$AddLineMeasure", "$ReadTextMetrics",
                               "$AddCheckBoxParts", "$RadioItem"],
  ListenForTextMetrics: function() {
    var W = Module.pyrolune;
    AddLineMeasure(W);
    var samples = document.createElement("div");
    samples.setAttribute("aria-hidden", "true");
    samples.style.cssText = "position: absolute; left: 0; top: 0; width: 0; height: 0; " +
                            "overflow: hidden; visibility: hidden";
    var caption = "Peak wavelength (in Angstroms)";
    samples.pyroluneLines = [[caption, 12], ["x", 1], ["x", 2048]].map(function(sample) {
      var line = document.createElement("div");
      line.style.cssText = "position: absolute; left: 0; top: 0; white-space: pre; margin: 0; " +
                           "padding: 0; border: 0; font-weight: bold; font-size: " + sample[1] + "px";
      line.textContent = sample[0];
      return line;
    });
    var button = document.createElement("button");
    button.className = "control";
    button.tabIndex = -1;
    var checkBox = document.createElement("div");
    checkBox.className = "control";
    AddCheckBoxParts(checkBox, "pyrolune-sample-checkbox", "x", 0, 0);
    var leftCheckBox = document.createElement("div");
    leftCheckBox.className = "control";
    AddCheckBoxParts(leftCheckBox, "pyrolune-sample-left-checkbox", "x", 1, 0);
    samples.pyroluneBoxes = [button, checkBox, leftCheckBox, RadioItem("pyrolune-sample", 0, "x", 0)];
    samples.pyroluneBoxes.forEach(function(box) {
      box.style.width = "200px";
      box.style.height = "20px";
    });
    samples.append.apply(samples, samples.pyroluneLines.concat(samples.pyroluneBoxes));
    document.body.append(samples);
    W.textMetrics = ReadTextMetrics(samples, null);
    var observer = new ResizeObserver(function() {
      var seen = W.textMetrics;
      W.textMetrics = ReadTextMetrics(samples, seen);
      if (W.textMetrics !== seen) W.deliver({kind: Report.TextMetricsChanged, element: -1});
    });
    samples.pyroluneLines.concat(samples.pyroluneBoxes).forEach(function(box) {
      observer.observe(box);
      Array.from(box.children).forEach(function(part) { observer.observe(part); });
    });
  },
  // What the canvas needs to measure a line as the page lays it out: the
  // face, its line gap, and the characters its first face draws, by weight;
  // whether it measures the sample lines as the page lays them out, to the
  // page's layout unit (a 64th of a pixel); and, by kind of box, how much of
  // its width is beside its caption. `seen` where the samples are as then.
  $ReadTextMetrics__deps: ["$FirstFaceRanges", "$CanvasMeasure", "$LaidOutCaptionRoom"],
  $ReadTextMetrics: function(samples, seen) {
    var family = getComputedStyle(samples).fontFamily;
    var lines = samples.pyroluneLines.map(function(line) {
      return {text: line.textContent, pixels: parseFloat(line.style.fontSize),
              box: line.getBoundingClientRect()};
    });
    var beside = new Map();
    var sizes = [family].concat(lines.map(function(line) {
      return line.box.width + "x" + line.box.height;
    }));
    samples.pyroluneBoxes.forEach(function(box) {
      var room = parseFloat(box.style.width) - LaidOutCaptionRoom(box);
      beside.set(box.tagName + " " + box.className, room);
      sizes.push(room);
    });
    if (seen && seen.sizes === sizes.join(" ")) return seen;
    var metrics = {family: family, sizes: sizes.join(" "), beside: beside, ranges: null, gap: 0,
                   trusted: false, font: null,
                   canvas: seen ? seen.canvas : document.createElement("canvas").getContext("2d")};
    var large = lines.pop();
    var largeLine = CanvasMeasure(metrics, large.text, large.pixels, true);
    metrics.gap = (large.box.height - largeLine.ascent - largeLine.descent) / large.pixels;
    metrics.trusted = lines.every(function(line) {
      var measured = CanvasMeasure(metrics, line.text, line.pixels, true);
      return Math.abs(measured.width - line.box.width) <= 1 / 64 &&
             measured.height === Math.ceil(line.box.height);
    });
    metrics.ranges = FirstFaceRanges(metrics.family);
    return metrics;
  },
  $FirstFaceRanges: function(family) {
    var unquoted = function(name) { return name.trim().replace(/^["']|["']$/g, ""); };
    var first = unquoted(family.split(",")[0]);
    var ranges = {normal: [], bold: []};
    document.fonts.forEach(function(face) {
      var weight = {normal: "normal", 400: "normal", bold: "bold", 700: "bold"}[face.weight];
      if (!weight || face.style !== "normal" || face.status !== "loaded" ||
          unquoted(face.family) !== first) {
        return;
      }
      face.unicodeRange.replace(/U\+([0-9A-F?]+)(?:-([0-9A-F]+))?/gi, function(_, from, to) {
        ranges[weight].push([parseInt(from.replace(/\?/g, "0"), 16),
                             parseInt((to || from).replace(/\?/g, "F"), 16)]);
      });
    });
    return ranges;
  },
  // A line as the canvas measures it: its width, and the line's height as the
  // page lays a line of the face out (its ascent and descent, and its line
  // gap, each in whole pixels). The page shapes a line whole, kerning across
  // its spaces, where a canvas may shape it word by word: with no-break
  // spaces, the same glyph, the canvas shapes it whole too.
  $CanvasMeasure: function(metrics, text, pixels, bold) {
    var font = (bold ? "bold " : "normal ") + pixels + "px " + metrics.family;
    if (metrics.font !== font) metrics.canvas.font = metrics.font = font;
    var line = metrics.canvas.measureText(text.replace(/ /g, "\u00a0"));
    var ascent = line.fontBoundingBoxAscent;
    var descent = line.fontBoundingBoxDescent;
    return {width: line.width, ascent: ascent, descent: descent,
            height: ascent + descent + Math.round(pixels * metrics.gap)};
  },
  // A line measured by the canvas, where it measures as the page lays out:
  // the samples did, and the first face draws all of the line (another face,
  // the user's text spacing or line height, or a minimum font size is left to
  // the page's layout); else null. The page rounds a line's width up to its
  // layout unit, which whole pixels are multiples of.
  $CanvasLine__deps: ["$CanvasMeasure"],
  $CanvasLine: function(metrics, text, pixels, bold) {
    if (!metrics.trusted) return null;
    var ranges = metrics.ranges[bold ? "bold" : "normal"];
    for (var character of text) {
      var code = character.codePointAt(0);
      var drawn = ranges.some(function(range) { return range[0] <= code && code <= range[1]; });
      if (!drawn) return null;
    }
    var line = CanvasMeasure(metrics, text, pixels, bold);
    return [Math.ceil(line.width), line.height];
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
