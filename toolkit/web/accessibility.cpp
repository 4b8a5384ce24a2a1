// Implements the accessible side of the page's elements: the roles the
// elements do not have by themselves, the layouts' names and the announcer
// that tells a new result. The modal boxes make everything behind them inert
// and empty the announcer, so the tree holds only the box meanwhile
// (message_box.cpp).

#include "toolkit/web/accessibility.h"

#include <emscripten.h>

namespace tk::web {
namespace {

// clang-format off
// The label itself is a status that is not live: it leaves the tree while a
// box is up and comes back after, and a live region's coming back would be
// told as new text. What is told goes through the announcer instead, a
// polite live region outside the windows that only the core's Announce fills.
EM_JS(void, MakeLiveRegion, (int id, const char* name), {
  var W = Module.pyrolune;
  var element = W.elements[id];
  element.setAttribute("role", "status");
  element.setAttribute("aria-live", "off");
  element.setAttribute("aria-label", UTF8ToString(name));
  if (W.announcer) return;
  W.announcer = document.createElement("div");
  W.announcer.className = "announcer";
  W.announcer.setAttribute("aria-live", "polite");
  W.announcer.setAttribute("aria-atomic", "true");
  document.body.append(W.announcer);
});
EM_JS(void, AnnounceText, (const char* text), {
  Module.pyrolune.announcer.textContent = UTF8ToString(text);
});
EM_JS(void, NameElement, (int id, const char* name), {
  var element = Module.pyrolune.elements[id];
  var target = element.matches("input, textarea, button, [role=radiogroup]") ? element :
               (element.querySelector("input") || element);
  target.setAttribute("aria-label", UTF8ToString(name));
});
EM_JS(void, MakeRadioGroup, (int id), {
  Module.pyrolune.elements[id].setAttribute("role", "radiogroup");
});
// clang-format on

}  // namespace

void MarkLiveLabel(int element, const std::string& accessibleName) {
  MakeLiveRegion(element, accessibleName.c_str());
}

void Announce(const std::string& text) {
  AnnounceText(text.c_str());
}

void NameControl(int element, const std::string& accessibleName) {
  if (!accessibleName.empty()) {
    NameElement(element, accessibleName.c_str());
  }
}

void MarkRadioGroup(int element) {
  MakeRadioGroup(element);
}

}  // namespace tk::web
