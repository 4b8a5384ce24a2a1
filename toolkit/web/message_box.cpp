// Implements the modal boxes for the page: an alert dialog over the page
// (caption, the text as plain text, the buttons), the page's own content
// inert meanwhile so that neither input nor assistive technology reaches it;
// the windows are inert because the core disables them (form_peer.cpp).
// The message box has one "OK" that Enter, Escape and its close box press
// too (the close box is the mouse's alone: assistive technology, which has
// Escape and the buttons, does not hear it read with the message); the error box has an error sign,
// OK for Enter and Cancel for Escape and its close box. The handler that opened the box waits for
// the answer on its own stack (Asyncify), handing the page's reports to the core meanwhile, which
// takes none for the windows. The core brings activation and focus back afterwards.

#include <emscripten.h>

#include "toolkit/web/backend_parts.h"

namespace tk::web {
namespace {

// clang-format off
EM_JS(void, OpenBox, (int owner, const char* caption, const char* text, int isError), {
  var W = Module.pyrolune;
  var box = document.createElement("div");
  box.className = "box";
  box.setAttribute("role", "alertdialog");
  box.setAttribute("aria-modal", "true");
  var number = W.elements.length;
  box.innerHTML = "<div class=titlebar><span id=pyrolune-box-caption-" + number +
      "></span><button class=close tabindex=-1 aria-hidden=true>\u00d7</button></div>" +
      "<div class=body><span class=sign aria-hidden=true></span><p id=pyrolune-box-text-" +
      number + "></p></div><div class=buttons></div>";
  box.setAttribute("aria-labelledby", "pyrolune-box-caption-" + number);
  box.setAttribute("aria-describedby", "pyrolune-box-text-" + number);
  box.querySelector(".titlebar span").textContent = UTF8ToString(caption);
  box.querySelector("p").textContent = UTF8ToString(text);
  if (!isError) box.querySelector(".sign").remove();
  else box.classList.add("error");
  var answer = function(value) {
    if (box.pyroluneAnswer !== undefined) return;
    box.pyroluneAnswer = value;
    W.deliver({kind: 11});
  };
  var buttons = isError ? [["OK", 0], ["Cancel", 1]] : [["OK", 0]];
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
    if (event.key === "Escape") answer(escape);
    else if (event.key === "Enter" && event.target.tagName !== "BUTTON") answer(0);
    else return;
    event.preventDefault();
  });
  // The page's own lines and any box below stay inert while the box is up;
  // the announcer, never inert, is emptied.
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
  W.boxes++;
  box.style.zIndex = 200000 + W.boxes;
  W.desktop.append(box);
  var frame = owner >= 0 ? W.elements[owner] : null;
  var area = frame && !frame.hidden ? frame.getBoundingClientRect() :
      {left: 0, top: 0, width: window.innerWidth, height: window.innerHeight};
  box.style.left = Math.max(0, Math.round(area.left + (area.width - box.offsetWidth) / 2 + window.scrollX)) + "px";
  box.style.top = Math.max(0, Math.round(area.top + (area.height - box.offsetHeight) / 2 + window.scrollY)) + "px";
  W.openBox = box;
  box.querySelector(".buttons button").focus();
});
EM_JS(int, BoxAnswered, (), {
  return Module.pyrolune.openBox.pyroluneAnswer !== undefined ? 1 : 0;
});
EM_JS(int, CloseBox, (), {
  var W = Module.pyrolune;
  var box = W.openBox;
  box.pyroluneBehind.forEach(function(entry) { entry[0].inert = entry[1]; });
  box.remove();
  W.boxes--;
  var below = W.desktop.querySelectorAll(".box");
  W.openBox = below.length ? below[below.length - 1] : null;
  return box.pyroluneAnswer;
});
// clang-format on

int RunBox(int owner, const std::string& caption, const std::string& text, bool isError) {
  OpenBox(owner, caption.c_str(), text.c_str(), isError ? 1 : 0);
  while (!BoxAnswered()) {
    HandleNextReport();
  }
  return CloseBox();
}

}  // namespace

void RunMessageBox(const TForm* owner, const std::string& caption, const std::string& text) {
  RunBox(ElementOf(owner), caption, text, false);
}

ErrorChoice RunErrorBox(const std::string& caption, const std::string& text) {
  return RunBox(-1, caption, text, true) == 0 ? ErrorChoice::Ok : ErrorChoice::Cancel;
}

}  // namespace tk::web
