#pragma once

// The two labels the calculator writes, as its layout places them, for the
// tests that compare them with the screen.

#include "tests/windows/e2e/label_pixels.h"

namespace e2e {

// lblTemperature at its designed size; a wide result is drawn in
// FittedLook(ResultLook(), text).
LabelLook ResultLook();
LabelLook DegreesLook();

}  // namespace e2e
