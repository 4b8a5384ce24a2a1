#pragma once

// Where a label's text goes and how large it is drawn. Labels lie beneath
// every windowed control, and every label shows its whole text, on one line,
// in the part of its box that no windowed control covers: in its own font
// where the text fits there, else in the largest smaller height of it that
// fits. A label of fixed size (AutoSize off) keeps its box; one that sizes
// itself grows it to hold its text, away from the edge its alignment keeps,
// and never shrinks below it.

#include <functional>
#include <vector>

#include "toolkit/core/geometry.h"

namespace tk {

class TLabel;

struct TextPlacement {
  TRect box;
  TFont font;

  bool operator==(const TextPlacement&) const = default;
};

// The size of the label's text drawn in a font.
using TextMeasure = std::function<TSize(const TFont&)>;

// How wide a text may be, aligned in `box`, without reaching beneath one of
// the `covers`: the uncovered run around the point the alignment keeps (the
// right edge, the left edge, or the centre for a text that must stay centred).
// 0 when a cover lies over that point.
int UncoveredTextWidth(const TRect& box, TAlignment alignment, const std::vector<TRect>& covers);

// The font, or the largest smaller height of it (1 pixel at the least) in
// which a text is at most `width` wide. With no width at all, where nothing
// could show, the font stays. Buttons, check boxes and radio items fit their
// captions into the room their control gives them this way too.
TFont FittedFont(const TFont& font, int width, const TextMeasure& measure);

// The box and font `label` shows its current text in, `covers` being the
// windowed controls over it.
TextPlacement PlaceLabelText(const TLabel& label, const std::vector<TRect>& covers,
                             const TextMeasure& measure);

}  // namespace tk
