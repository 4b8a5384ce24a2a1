#include "tests/windows/e2e/calculator_labels.h"

namespace e2e {

LabelLook ResultLook() {
  return {.box = {162, 96, 263, 117},
          .fontHeight = -19,
          .bold = true,
          .color = RGB(0, 0, 255),
          .alignment = DT_RIGHT,
          // RadioGroup1 ends at 199 and lies above the label.
          .coveredLeft = 199 - 162};
}

LabelLook DegreesLook() {
  return {.box = {269, 102, 314, 117}, .bold = true, .color = GetSysColor(COLOR_BTNTEXT)};
}

}  // namespace e2e
