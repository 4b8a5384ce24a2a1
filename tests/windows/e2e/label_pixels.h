#pragma once

// Labels are painted on the form's surface and have no window to ask: the
// test compares the pixels on the screen with the text drawn, the way the
// label must draw it, into a bitmap of its own.

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

struct LabelLook {
  RECT box;            // in the form's client area
  int fontHeight = 0;  // as LOGFONT's lfHeight; 0 keeps the message font's
  bool bold = false;
  COLORREF color = 0;
  UINT alignment = DT_LEFT;
  LONG coveredLeft = 0;  // columns at the left hidden beneath a windowed control
};

// Whether the form shows exactly `text` in the label ("" for a hidden one).
bool LabelShows(HWND form, const LabelLook& look, const std::wstring& text);

// The look of a label that shows its whole text in the columns no control
// covers: its own font, or the largest smaller height at which `text` fits.
LabelLook FittedLook(const LabelLook& look, const std::wstring& text);

// The leading characters of `text`, drawn in `look`, that lie (partly)
// beneath the covered columns.
std::wstring CoveredStart(const LabelLook& look, const std::wstring& text);

// The largest character height, from the message font's down to half of it,
// at which the screen shows, somewhere inside the control's window, the whole
// ink of `text` drawn alone in the message font's face and weight, in the
// system's button text on its face; 0 for none. (A font handle cannot be
// read from another process here, so the height is found by trying.)
int WholeCaptionHeight(HWND control, const std::wstring& text);

// The colours the screen shows in `box` of the form's client area, row after
// row.
std::vector<COLORREF> ScreenColors(HWND form, const RECT& box);

}  // namespace e2e
