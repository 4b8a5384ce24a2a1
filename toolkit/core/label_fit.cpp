#include "toolkit/core/label_fit.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "toolkit/core/controls.h"

namespace tk {
namespace {

// Sums of a layout's coordinates may leave int's range: they are taken in 64
// bits and brought back within it.
using Wide = long long;

int Clamped(Wide value) {
  return static_cast<int>(
      std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Wide RightOf(const TRect& box) {
  return Wide{box.Left} + box.Width;
}

bool OverlapsRows(const TRect& a, const TRect& b) {
  return a.Top < Wide{b.Top} + b.Height && b.Top < Wide{a.Top} + a.Height;
}

// The pixel column the alignment keeps the text at.
Wide AnchorColumn(const TRect& box, TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return RightOf(box) - 1;
    case TAlignment::taCenter:
      return box.Left + Wide{box.Width} / 2;
    case TAlignment::taLeftJustify:
      break;
  }
  return box.Left;
}

TRect Grown(const TRect& box, TAlignment alignment, TSize text) {
  const Wide extra = std::max<Wide>(0, Wide{text.Width} - box.Width);
  Wide left = box.Left;
  if (alignment == TAlignment::taRightJustify) {
    left -= extra;
  } else if (alignment == TAlignment::taCenter) {
    left -= extra / 2;
  }
  return {Clamped(left), box.Top, Clamped(box.Width + extra), std::max(box.Height, text.Height)};
}

}  // namespace

int UncoveredTextWidth(const TRect& box, TAlignment alignment, const std::vector<TRect>& covers) {
  const Wide anchor = AnchorColumn(box, alignment);
  Wide runLeft = box.Left;
  Wide runRight = RightOf(box);
  for (const TRect& cover : covers) {
    if (!OverlapsRows(box, cover)) {
      continue;
    }
    if (cover.Left <= anchor && anchor < RightOf(cover)) {
      return 0;
    }
    if (RightOf(cover) <= anchor) {
      runLeft = std::max(runLeft, RightOf(cover));
    } else {
      runRight = std::min(runRight, Wide{cover.Left});
    }
  }
  switch (alignment) {
    case TAlignment::taRightJustify:
      return Clamped(runRight - runLeft);
    case TAlignment::taCenter:
      return Clamped(2 * std::min(anchor - runLeft, runRight - anchor));
    case TAlignment::taLeftJustify:
      break;
  }
  return Clamped(runRight - box.Left);
}

TFont FittedFont(const TFont& font, int width, const TextMeasure& measure) {
  const TSize designed = measure(font);
  if (designed.Width <= width || width <= 0) {
    return font;
  }
  // The default font's character height is unknown here; its line height is
  // larger, so searching below it passes every height that could fit.
  const Wide designedHeight = font.Height != 0 ? std::llabs(font.Height) : designed.Height;
  // Text grows with its font: the largest fitting height is found by halving.
  TFont fitted = font;
  fitted.Height = -1;
  Wide low = 2;
  Wide high = designedHeight - 1;
  while (low <= high) {
    const Wide height = low + (high - low) / 2;
    TFont trial = font;
    trial.Height = Clamped(-height);
    if (measure(trial).Width <= width) {
      fitted = trial;
      low = height + 1;
    } else {
      high = height - 1;
    }
  }
  return fitted;
}

TextPlacement PlaceLabelText(const TLabel& label, const std::vector<TRect>& covers,
                             const TextMeasure& measure) {
  const TRect& box = label.Bounds();
  const TAlignment alignment = label.Alignment();
  if (!label.AutoSize()) {
    const int width = UncoveredTextWidth(box, alignment, covers);
    return {box, FittedFont(label.Font(), width, measure)};
  }
  // A label that sizes itself may grow to hold its text, but what a control
  // covers of the grown box is as lost as of a fixed one.
  const TRect grown = Grown(box, alignment, measure(label.Font()));
  const TFont font =
      FittedFont(label.Font(), UncoveredTextWidth(grown, alignment, covers), measure);
  return {Grown(box, alignment, measure(font)), font};
}

}  // namespace tk
