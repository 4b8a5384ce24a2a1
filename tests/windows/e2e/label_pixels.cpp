#include "tests/windows/e2e/label_pixels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace e2e {
namespace {

// 32-bit pixels, top row first.
class Pixels {
 public:
  Pixels(LONG width, LONG height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    surface_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(surface_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    previous_ = SelectObject(surface_, bitmap_);
  }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;
  ~Pixels() {
    SelectObject(surface_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(surface_);
  }

  HDC Surface() const { return surface_; }
  DWORD At(LONG x, LONG y) const {
    GdiFlush();
    return static_cast<const DWORD*>(bits_)[y * width_ + x] & 0xFFFFFF;
  }
  LONG Width() const { return width_; }
  LONG Height() const { return height_; }

 private:
  LONG width_;
  LONG height_;
  HDC surface_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

LOGFONTW MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont;
}

int MessageFontHeight() {
  return MessageFont().lfHeight;
}

HFONT CreateLabelFont(const LabelLook& look) {
  LOGFONTW font = MessageFont();
  if (look.fontHeight != 0) {
    font.lfHeight = look.fontHeight;
    font.lfWidth = 0;
  }
  if (look.bold) {
    font.lfWeight = FW_BOLD;
  }
  return CreateFontIndirectW(&font);
}

// The advance of each leading part of `text` in the look's font: the first
// character, the first two, and so on.
std::vector<int> Extents(const LabelLook& look, const std::wstring& text) {
  std::vector<int> extents(text.size());
  HDC surface = CreateCompatibleDC(nullptr);
  HFONT font = CreateLabelFont(look);
  const HGDIOBJ previous = SelectObject(surface, font);
  SIZE size{};
  GetTextExtentExPointW(surface, text.c_str(), static_cast<int>(text.size()), 0, nullptr,
                        extents.data(), &size);
  SelectObject(surface, previous);
  DeleteObject(font);
  DeleteDC(surface);
  return extents;
}

LONG FreeWidth(const LabelLook& look) {
  return look.box.right - look.box.left - look.coveredLeft;
}

void DrawExpected(const Pixels& expected, const LabelLook& look, const std::wstring& text) {
  RECT area{0, 0, expected.Width(), expected.Height()};
  FillRect(expected.Surface(), &area, GetSysColorBrush(COLOR_BTNFACE));
  HFONT font = CreateLabelFont(look);
  const HGDIOBJ previous = SelectObject(expected.Surface(), font);
  SetBkMode(expected.Surface(), TRANSPARENT);
  SetTextColor(expected.Surface(), look.color);
  DrawTextW(expected.Surface(), text.c_str(), static_cast<int>(text.size()), &area,
            DT_SINGLELINE | DT_TOP | DT_NOPREFIX | look.alignment);
  SelectObject(expected.Surface(), previous);
  DeleteObject(font);
}

void CaptureScreen(const Pixels& shown, HWND form, const RECT& box) {
  POINT origin{box.left, box.top};
  ClientToScreen(form, &origin);
  HDC screen = GetDC(nullptr);
  BitBlt(shown.Surface(), 0, 0, shown.Width(), shown.Height(), screen, origin.x, origin.y, SRCCOPY);
  ReleaseDC(nullptr, screen);
}

// The smallest box holding every pixel of `pixels` that is not `face`.
RECT InkBox(const Pixels& pixels, DWORD face) {
  RECT ink{pixels.Width(), pixels.Height(), 0, 0};
  for (LONG y = 0; y < pixels.Height(); ++y) {
    for (LONG x = 0; x < pixels.Width(); ++x) {
      if (pixels.At(x, y) != face) {
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
               std::max(ink.bottom, y + 1)};
      }
    }
  }
  return ink;
}

// Whether `shown` holds the glyphs in `ink` of `drawn` (on `face`) with the
// box's top left corner at (left, top): the same colour where a glyph is,
// anything but that colour between the glyphs (a button may have a face of
// its own there).
bool ShowsAt(const Pixels& shown, LONG left, LONG top, const Pixels& drawn, const RECT& ink,
             DWORD face) {
  const DWORD text = [&] {
    for (LONG y = ink.top; y < ink.bottom; ++y) {
      for (LONG x = ink.left; x < ink.right; ++x) {
        if (drawn.At(x, y) != face) {
          return drawn.At(x, y);
        }
      }
    }
    return face;
  }();
  for (LONG y = ink.top; y < ink.bottom; ++y) {
    for (LONG x = ink.left; x < ink.right; ++x) {
      const DWORD pixel = shown.At(left + x - ink.left, top + y - ink.top);
      const DWORD glyph = drawn.At(x, y);
      if (glyph != face ? pixel != glyph : pixel == text) {
        return false;
      }
    }
  }
  return true;
}

// Whether `shown` holds the whole ink of `text` drawn alone in `font`.
bool ShowsWholeCaption(const Pixels& shown, HFONT font, const std::wstring& text) {
  HDC measuring = CreateCompatibleDC(nullptr);
  const HGDIOBJ measured = SelectObject(measuring, font);
  SIZE size{};
  GetTextExtentPoint32W(measuring, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(measuring, measured);
  DeleteDC(measuring);
  // Room for overhanging glyphs either side.
  Pixels drawn(size.cx + 2 * size.cy, size.cy);
  RECT area{0, 0, drawn.Width(), drawn.Height()};
  FillRect(drawn.Surface(), &area, GetSysColorBrush(COLOR_BTNFACE));
  const HGDIOBJ previous = SelectObject(drawn.Surface(), font);
  SetBkMode(drawn.Surface(), TRANSPARENT);
  SetTextColor(drawn.Surface(), GetSysColor(COLOR_BTNTEXT));
  TextOutW(drawn.Surface(), size.cy, 0, text.c_str(), static_cast<int>(text.size()));
  SelectObject(drawn.Surface(), previous);
  const DWORD face = drawn.At(0, 0);
  const RECT ink = InkBox(drawn, face);
  for (LONG top = 0; top + (ink.bottom - ink.top) <= shown.Height(); ++top) {
    for (LONG left = 0; left + (ink.right - ink.left) <= shown.Width(); ++left) {
      if (ShowsAt(shown, left, top, drawn, ink, face)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int WholeCaptionHeight(HWND control, const std::wstring& text) {
  RECT window{};
  GetWindowRect(control, &window);
  Pixels shown(window.right - window.left, window.bottom - window.top);
  HDC screen = GetDC(nullptr);
  BitBlt(shown.Surface(), 0, 0, shown.Width(), shown.Height(), screen, window.left, window.top,
         SRCCOPY);
  ReleaseDC(nullptr, screen);
  LabelLook look{.box = {}, .fontHeight = MessageFontHeight()};
  for (; std::abs(look.fontHeight) * 2 >= std::abs(MessageFontHeight()); ++look.fontHeight) {
    HFONT font = CreateLabelFont(look);
    const bool whole = ShowsWholeCaption(shown, font, text);
    DeleteObject(font);
    if (whole) {
      return std::abs(look.fontHeight);
    }
  }
  return 0;
}

bool LabelShows(HWND form, const LabelLook& look, const std::wstring& text) {
  const LONG width = look.box.right - look.box.left;
  const LONG height = look.box.bottom - look.box.top;
  Pixels expected(width, height);
  Pixels shown(width, height);
  DrawExpected(expected, look, text);
  CaptureScreen(shown, form, look.box);
  for (LONG y = 0; y < height; ++y) {
    for (LONG x = look.coveredLeft; x < width; ++x) {
      if (expected.At(x, y) != shown.At(x, y)) {
        return false;
      }
    }
  }
  return true;
}

LabelLook FittedLook(const LabelLook& look, const std::wstring& text) {
  LabelLook fitted = look;
  while (!text.empty() && Extents(fitted, text).back() > FreeWidth(look) &&
         std::abs(fitted.fontHeight) > 1) {
    fitted.fontHeight = -(std::abs(fitted.fontHeight) - 1);
  }
  return fitted;
}

std::wstring CoveredStart(const LabelLook& look, const std::wstring& text) {
  const std::vector<int> extents = Extents(look, text);
  const LONG overflow = (text.empty() ? 0 : extents.back()) - FreeWidth(look);
  std::size_t covered = 0;
  while (covered < text.size() && (covered == 0 ? 0 : extents[covered - 1]) < overflow) {
    ++covered;
  }
  return text.substr(0, covered);
}

std::vector<COLORREF> ScreenColors(HWND form, const RECT& box) {
  Pixels shown(box.right - box.left, box.bottom - box.top);
  CaptureScreen(shown, form, box);
  std::vector<COLORREF> colors;
  for (LONG y = 0; y < shown.Height(); ++y) {
    for (LONG x = 0; x < shown.Width(); ++x) {
      // The DIB holds 0x00RRGGBB.
      const DWORD pixel = shown.At(x, y);
      colors.push_back(RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)));
    }
  }
  return colors;
}

}  // namespace e2e
