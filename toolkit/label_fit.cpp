#include "toolkit/label_fit.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/controls.h"

namespace tk {
namespace {

bool OverlapsRows(const TRect& a, const TRect& b) {
  return a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

// The pixel column the alignment keeps the text at.
int AnchorColumn(const TRect& box, TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return box.Left + box.Width - 1;
    case TAlignment::taCenter:
      return box.Left + box.Width / 2;
    case TAlignment::taLeftJustify:
      break;
  }
  return box.Left;
}

TRect Grown(const TRect& box, TAlignment alignment, TSize text) {
  TRect grown = box;
  const int extra = std::max(0, text.Width - box.Width);
  grown.Width += extra;
  if (alignment == TAlignment::taRightJustify) {
    grown.Left -= extra;
  } else if (alignment == TAlignment::taCenter) {
    grown.Left -= extra / 2;
  }
  grown.Height = std::max(box.Height, text.Height);
  return grown;
}

// The label's font, or the largest smaller height of it whose text is at
// most `width` wide (1 pixel at the least). With no width at all, where a
// control covers the aligned point, no size would show it: the font stays.
TFont FittedFont(const TFont& font, int width, const TextMeasure& measure) {
  const TSize designed = measure(font);
  if (designed.Width <= width || width <= 0) {
    return font;
  }
  // The default font's character height is unknown here; its line height is
  // larger, so counting down from it passes every height that could fit.
  const int designedHeight = font.Height != 0 ? std::abs(font.Height) : designed.Height;
  TFont smaller = font;
  for (int height = designedHeight - 1; height > 1; --height) {
    smaller.Height = -height;
    if (measure(smaller).Width <= width) {
      return smaller;
    }
  }
  smaller.Height = -1;
  return smaller;
}

}  // namespace

int UncoveredTextWidth(const TRect& box, TAlignment alignment, const std::vector<TRect>& covers) {
  const int anchor = AnchorColumn(box, alignment);
  int runLeft = box.Left;
  int runRight = box.Left + box.Width;
  for (const TRect& cover : covers) {
    if (!OverlapsRows(box, cover)) {
      continue;
    }
    const int coverRight = cover.Left + cover.Width;
    if (cover.Left <= anchor && anchor < coverRight) {
      return 0;
    }
    if (coverRight <= anchor) {
      runLeft = std::max(runLeft, coverRight);
    } else {
      runRight = std::min(runRight, cover.Left);
    }
  }
  switch (alignment) {
    case TAlignment::taRightJustify:
      return runRight - runLeft;
    case TAlignment::taCenter:
      return 2 * std::min(box.Left + box.Width / 2 - runLeft, runRight - box.Left - box.Width / 2);
    case TAlignment::taLeftJustify:
      break;
  }
  return runRight - box.Left;
}

TextPlacement PlaceLabelText(const TLabel& label, const std::vector<TRect>& covers,
                             const TextMeasure& measure) {
  if (label.AutoSize()) {
    return {Grown(label.Bounds(), label.Alignment(), measure(label.Font())), label.Font()};
  }
  const int width = UncoveredTextWidth(label.Bounds(), label.Alignment(), covers);
  return {label.Bounds(), FittedFont(label.Font(), width, measure)};
}

}  // namespace tk
