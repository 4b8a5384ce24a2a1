#include "toolkit/core/text_color.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

// One channel of 0x00BBGGRR, from its 8-bit sRGB value to linear light.
double LinearChannel(TColor color, int shift) {
  const double value = ((static_cast<unsigned>(color) >> shift) & 0xFFu) / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor color) {
  return 0.2126 * LinearChannel(color, 0) + 0.7152 * LinearChannel(color, 8) +
         0.0722 * LinearChannel(color, 16);
}

}  // namespace

double ContrastRatio(TColor first, TColor second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColor TextColorOnFace(TColor designed, const SystemColors& system) {
  if (designed == TColor::clDefault || system.highContrast ||
      ContrastRatio(designed, system.face) < kLeastTextContrast) {
    return system.text;
  }
  return designed;
}

}  // namespace tk
