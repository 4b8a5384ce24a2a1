// Every label of both windows shows its whole caption: the pixels on the
// screen, in the columns from the label to the first windowed control over it
// (or the window's edge), are the caption drawn alone there in the label's
// face and weight, at its designed height where that fits those columns, else
// at the largest smaller one that does. Drawn alone, its ink ends before the
// control, so every glyph of it shows. Run at the system's 96 and at 144
// LogPixels (run_e2e.sh), whose message font is larger. So does every
// button, check box and radio item of the calculator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/windows/e2e/label_pixels.h"
#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/running_calculator.h"

namespace e2e {
namespace {

struct Caption {
  const wchar_t* window;
  const wchar_t* text;
  RECT box;        // the layout's, in the window's client area
  int fontHeight;  // the layout's; 0 for the message font's
  bool bold;
  UINT alignment;
};

const Caption kCaptions[] = {
    {L"Pyrolune", L"Peak wavelength", {8, 24, 104, 39}, 0, true, DT_LEFT},
    {L"Pyrolune", L"Temperature", {8, 102, 81, 117}, 0, true, DT_LEFT},
    {L"Pyrolune", L"5,522", {162, 96, 263, 117}, -19, true, DT_RIGHT},
    {L"Pyrolune", L"degrees", {269, 102, 314, 117}, 0, true, DT_LEFT},
    {L"Pyrolune", L"Pyrolune team, 2026", {232, 188, 334, 200}, -9, false, DT_LEFT},
    {L"Formulae", L"Calculation of temperature (in Kelvin)", {16, 16, 225, 31}, 0, true, DT_LEFT},
    {L"Formulae", L"Conversion from Kelvin to Celsius", {16, 144, 202, 159}, 0, true, DT_LEFT},
    {L"Formulae", L"Conversion from Kelvin to Farenheight", {16, 208, 232, 223}, 0, true, DT_LEFT},
};

LOGFONTW MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont;
}

// The rows a line of the designed font takes, at least the box's.
LONG LineHeight(const Caption& caption) {
  LOGFONTW font = MessageFont();
  if (caption.fontHeight != 0) {
    font.lfHeight = caption.fontHeight;
    font.lfWidth = 0;
  }
  font.lfWeight = caption.bold ? FW_BOLD : font.lfWeight;
  HDC surface = CreateCompatibleDC(nullptr);
  HFONT made = CreateFontIndirectW(&font);
  const HGDIOBJ previous = SelectObject(surface, made);
  TEXTMETRICW metrics{};
  GetTextMetricsW(surface, &metrics);
  SelectObject(surface, previous);
  DeleteObject(made);
  DeleteDC(surface);
  return std::max(metrics.tmHeight, caption.box.bottom - caption.box.top);
}

// The caption's rows, in the columns that no child window of the form covers
// around the edge its text keeps to.
RECT FreeArea(HWND form, const Caption& caption) {
  RECT area = caption.box;
  area.bottom = area.top + LineHeight(caption);
  const bool right = caption.alignment == DT_RIGHT;
  if (!right) {
    area.right = ClientSize(form).cx;
  }
  for (HWND child : Descendants(form)) {
    const RECT cover = RectInClient(child, form);
    if (GetParent(child) != form || !IsWindowVisible(child) || cover.bottom <= area.top ||
        cover.top >= area.bottom) {
      continue;
    }
    if (right && cover.right <= caption.box.right) {
      area.left = std::max(area.left, cover.right);
    } else if (!right && cover.right > caption.box.left) {
      area.right = std::min(area.right, std::max(cover.left, caption.box.left));
    }
  }
  return area;
}

// The captions of the calculator's buttons, check box and radio items.
const wchar_t* const kControlCaptions[] = {
    L"Angstroms",   L"Nanometers",  L"Kelvin",    L"Celsius",
    L"Farenheight", L"Stay on top", L"Calculate", L"Formulae",
};

class CaptionsTest : public RunningCalculator {};

TEST_F(CaptionsTest, EveryLabelOfBothWindowsShowsItsWholeCaption) {
  // Every label on show: a Celsius result brings "degrees".
  calculator_.EnterWavelength(L"5000");
  Click(calculator_.Button(L"Celsius"));
  ASSERT_TRUE(calculator_.ResultShows(L"5,522"));
  HWND formulae = nullptr;
  for (const Caption& caption : kCaptions) {
    SCOPED_TRACE(caption.text);
    // The formulae window, once shown, lies over the calculator's right edge.
    const bool inFormulae = std::wstring(caption.window) == L"Formulae";
    if (inFormulae && !formulae) {
      Click(calculator_.Button(L"Formulae"));
      formulae = app_.WaitForWindow(L"Formulae");
      ASSERT_TRUE(formulae && BringToForeground(formulae));
    }
    HWND form = inFormulae ? formulae : calculator_.Form();
    const RECT area = FreeArea(form, caption);
    const LabelLook designed{
        .box = area,
        .fontHeight = caption.fontHeight != 0 ? caption.fontHeight : MessageFont().lfHeight,
        .bold = caption.bold,
        .color = caption.alignment == DT_RIGHT ? RGB(0, 0, 255) : GetSysColor(COLOR_BTNTEXT),
        .alignment = caption.alignment};
    const LabelLook fitted = FittedLook(designed, caption.text);
    EXPECT_TRUE(WaitUntil([&] { return LabelShows(form, fitted, caption.text); }))
        << (LabelShows(form, designed, caption.text)
                ? "drawn at its designed height, which runs beyond column " +
                      std::to_string(area.right)
                : "not drawn whole at height " + std::to_string(fitted.fontHeight) +
                      " between columns " + std::to_string(area.left) + " and " +
                      std::to_string(area.right));
  }
}

// A caption is whole where the control's pixels hold the text drawn alone in
// the message font's face and weight, at its height or a smaller one.
TEST_F(CaptionsTest, EveryButtonCheckBoxAndRadioItemShowsItsWholeCaption) {
  for (const wchar_t* text : kControlCaptions) {
    SCOPED_TRACE(std::wstring(text));
    HWND control = calculator_.Button(text);
    ASSERT_TRUE(control);
    EXPECT_TRUE(WaitUntil([&] { return WholeCaptionHeight(control, text) != 0; }))
        << "cut at every height down to half the message font's "
        << std::abs(MessageFont().lfHeight);
  }
}

}  // namespace
}  // namespace e2e
