#pragma once

// What assistive technology reads from the page: the layouts' names on the
// elements, the roles the elements lack, the result as a live region. None
// can fail: each only hands the page its words.

#include <string>

namespace tk::web {

// A live label (the result) is a status under its name; any other label is
// plain text, so this is for live ones only.
void MarkLiveLabel(int element, const std::string& accessibleName) noexcept;
// Tells `text` once through the page's polite live region, so that a screen
// reader speaks it without moving the focus.
void Announce(const std::string& text) noexcept;
// A windowed control takes the layout's name where it has one, else the
// element's own (its caption).
void NameControl(int element, const std::string& accessibleName) noexcept;
// The element of a radio group holds its items as one group of radio buttons.
void MarkRadioGroup(int element) noexcept;

}  // namespace tk::web
