// Implements FontSet: the message font from the non-client metrics (the
// default GUI font when those cannot be read) and its variants; and the
// measuring of a line of text.

#include "toolkit/win32/fonts.h"

#include "toolkit/win32/backend_parts.h"

namespace tk::win32 {
namespace {

LOGFONTW ReadMessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    return metrics.lfMessageFont;
  }
  LOGFONTW font{};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font) != sizeof font) {
    ThrowLastError("GetObjectW(DEFAULT_GUI_FONT)");
  }
  return font;
}

}  // namespace

FontSet::FontSet() : messageFont_(ReadMessageFont()) {}

HFONT FontSet::Get(const TFont& font) {
  const std::pair key{font.Height, font.Bold};
  OwnedFont& made = fonts_[key];
  if (!made) {
    LOGFONTW variant = messageFont_;
    if (font.Height != 0) {
      // Negative: the character height in pixels, as the layouts give it.
      variant.lfHeight = font.Height;
      variant.lfWidth = 0;
    }
    if (font.Bold) {
      variant.lfWeight = FW_BOLD;
    }
    made.reset(Checked(CreateFontIndirectW(&variant), "CreateFontIndirectW"));
  }
  return made.get();
}

COLORREF FontSet::TextColor(const TFont& font) {
  // TColor holds 0x00BBGGRR, which is a COLORREF.
  return font.Color == TColor::clDefault ? GetSysColor(COLOR_BTNTEXT)
                                         : static_cast<COLORREF>(font.Color);
}

SIZE MeasureLine(HWND window, HFONT font, std::wstring_view text) {
  HDC surface = Checked(GetDC(window), "GetDC");
  const HGDIOBJ previous = SelectObject(surface, font);
  SIZE size{};
  const BOOL measured =
      GetTextExtentPoint32W(surface, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(surface, previous);
  ReleaseDC(window, surface);
  Checked(measured, "GetTextExtentPoint32W");
  return size;
}

}  // namespace tk::win32
