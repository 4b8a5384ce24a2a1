#pragma once

namespace tk {

// Pixels, relative to the parent's client area; never scaled.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const TRect&) const = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;

  bool operator==(const TSize&) const = default;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// 0x00BBGGRR, as colours are usually written for these windows; clDefault
// leaves the platform's own colour.
enum class TColor : unsigned { clDefault = 0xFF000000u, clBlack = 0x000000u, clBlue = 0xFF0000u };

struct TFont {
  int Height = 0;  // character height in pixels, negative as layouts give it; 0 = default
  bool Bold = false;
  TColor Color = TColor::clDefault;

  bool operator==(const TFont&) const = default;
};

}  // namespace tk
