// Implements the accessible side of the page's elements: the roles the
// elements do not have by themselves, the layouts' names and the announcer
// that tells a new result. While a modal box is up the core disables the
// windows, which their frames show as inert, and the box makes the page's own
// content inert and empties the announcer, so the tree holds only the box
// meanwhile (message_box.js).

#include "toolkit/web/accessibility.h"

// The page's side, in accessibility.js.
extern "C" {
void MakeLiveRegion(int id, const char* name) noexcept;
void AnnounceText(const char* text) noexcept;
void NameElement(int id, const char* name) noexcept;
void MakeRadioGroup(int id) noexcept;
}

namespace tk::web {

void MarkLiveLabel(int element, const std::string& accessibleName) noexcept {
  MakeLiveRegion(element, accessibleName.c_str());
}

void Announce(const std::string& text) noexcept {
  AnnounceText(text.c_str());
}

void NameControl(int element, const std::string& accessibleName) noexcept {
  if (!accessibleName.empty()) {
    NameElement(element, accessibleName.c_str());
  }
}

void MarkRadioGroup(int element) noexcept {
  MakeRadioGroup(element);
}

}  // namespace tk::web
