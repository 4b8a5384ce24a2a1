#pragma once

// Which colour a label's text takes on the face the system gives the
// windows. A designed colour is kept only where it stays readable: a dark
// theme's face can make the result's blue vanish, and a user who asked for
// high contrast wants the system's own colours, not ours.

#include "toolkit/core/geometry.h"

namespace tk {

// What a back end reads of the system's look, and reads again when the
// system announces a change.
struct SystemColors {
  TColor face = TColor{0xF0F0F0u};  // what the windows are filled with
  TColor text = TColor::clBlack;    // the system's text colour on that face
  bool highContrast = false;        // the user asked for high contrast

  bool operator==(const SystemColors&) const = default;
};

// The least contrast ratio a designed colour must have on the face: what
// ordinary text needs to be read by users of low vision.
inline constexpr double kLeastTextContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on
// white), by their relative luminance in sRGB.
double ContrastRatio(TColor first, TColor second);

// The designed colour where it has the least contrast on the face and no
// high contrast is asked; else (and for clDefault) the system's text colour.
TColor TextColorOnFace(TColor designed, const SystemColors& system);

}  // namespace tk
