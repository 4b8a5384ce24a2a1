// Implements the accessible side of the page's elements: the roles the
// elements do not have by themselves and the layouts' names. The modal boxes
// make everything behind them inert, so the tree holds only the box meanwhile
// (message_box.cpp).

#include "toolkit/web/accessibility.h"

#include <emscripten.h>

namespace tk::web {
namespace {

// clang-format off
EM_JS(void, MakeLiveRegion, (int id, const char* name), {
  var element = Module.pyrolune.elements[id];
  element.setAttribute("role", "status");
  element.setAttribute("aria-live", "polite");
  element.setAttribute("aria-label", UTF8ToString(name));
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

void MarkLabel(int element, const std::string& accessibleName) {
  if (!accessibleName.empty()) {
    MakeLiveRegion(element, accessibleName.c_str());
  }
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
