// Which colour a label's text takes on the system's face: the designed
// colour only where it stays readable and no high contrast is asked, and
// every label follows a change of the system's colours at once.

#include <gtest/gtest.h>

#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/core/text_color.h"
#include "toolkit/input.h"
#include "ui/Unit1.h"

namespace tk_test {
namespace {

using tk::SystemColors;
using tk::TColor;

constexpr TColor Rgb(unsigned red, unsigned green, unsigned blue) {
  return TColor{red | green << 8 | blue << 16};
}

const SystemColors kLightTheme{Rgb(0xF0, 0xF0, 0xF0), TColor::clBlack, false};
// GNOME's dark style, as Qt's GTK platform theme hands it on.
const SystemColors kDarkTheme{Rgb(0x32, 0x32, 0x32), Rgb(0xFF, 0xFF, 0xFF), false};
const SystemColors kHighContrastBlack{TColor::clBlack, Rgb(0xFF, 0xFF, 0xFF), true};

TEST(ContrastRatio, KnownPairsEitherWayRound) {
  struct Pair {
    const char* name;
    TColor first;
    TColor second;
    double ratio;
  };
  const Pair pairs[] = {
      {"black on white", TColor::clBlack, Rgb(0xFF, 0xFF, 0xFF), 21.0},
      {"blue on white", TColor::clBlue, Rgb(0xFF, 0xFF, 0xFF), 8.59},
      {"the lightest grey that passes on white", Rgb(0x76, 0x76, 0x76), Rgb(0xFF, 0xFF, 0xFF),
       4.54},
      {"the same colour", Rgb(0x32, 0x32, 0x32), Rgb(0x32, 0x32, 0x32), 1.0},
      {"red on green", Rgb(0xFF, 0, 0), Rgb(0, 0x80, 0), 1.28},
  };
  for (const Pair& pair : pairs) {
    EXPECT_NEAR(tk::ContrastRatio(pair.first, pair.second), pair.ratio, 0.01) << pair.name;
    EXPECT_NEAR(tk::ContrastRatio(pair.second, pair.first), pair.ratio, 0.01) << pair.name;
  }
}

TEST(TextColorOnFace, DesignedColourOnlyWhereItIsReadableWithoutHighContrast) {
  struct Row {
    const char* name;
    TColor designed;
    SystemColors system;
    TColor shown;
  };
  const Row rows[] = {
      {"blue on the light face", TColor::clBlue, kLightTheme, TColor::clBlue},
      {"blue on the dark face (1.5:1)", TColor::clBlue, kDarkTheme, kDarkTheme.text},
      {"blue in high contrast black", TColor::clBlue, kHighContrastBlack, kHighContrastBlack.text},
      {"high contrast on a white face, where blue would pass",
       TColor::clBlue,
       {Rgb(0xFF, 0xFF, 0xFF), TColor::clBlack, true},
       TColor::clBlack},
      // Blue has 4.52:1 on #BCBCBC and 4.48:1 on #BBBBBB.
      {"blue on the darkest grey that keeps it",
       TColor::clBlue,
       {Rgb(0xBC, 0xBC, 0xBC), TColor::clBlack, false},
       TColor::clBlue},
      {"blue on a grey one step darker",
       TColor::clBlue,
       {Rgb(0xBB, 0xBB, 0xBB), TColor::clBlack, false},
       TColor::clBlack},
      {"black on the dark face", TColor::clBlack, kDarkTheme, kDarkTheme.text},
      {"no colour of its own, light", TColor::clDefault, kLightTheme, TColor::clBlack},
      {"no colour of its own, dark", TColor::clDefault, kDarkTheme, kDarkTheme.text},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(tk::TextColorOnFace(row.designed, row.system), row.shown) << row.name;
  }
}

class ThemeTest : public CalculatorTest {
 protected:
  void ExpectColors(TColor result, TColor caption, const char* when) {
    EXPECT_EQ(backend_.Control(*Form1->lblTemperature).textColor, result) << when;
    EXPECT_EQ(backend_.Control(*Form1->Label1).textColor, caption) << when;
  }

  void ChangeTheme(const SystemColors& theme) {
    backend_.systemColors = theme;
    tk::input::SystemColorsChanged();
  }
};

TEST_F(ThemeTest, LabelsFollowEveryChangeOfTheSystemsColours) {
  ExpectColors(TColor::clBlue, TColor::clBlack, "at start-up in the light theme");
  ChangeTheme(kDarkTheme);
  ExpectColors(kDarkTheme.text, kDarkTheme.text, "after the change to the dark theme");
  ChangeTheme(kHighContrastBlack);
  ExpectColors(kHighContrastBlack.text, kHighContrastBlack.text, "in high contrast");
  ChangeTheme(kLightTheme);
  ExpectColors(TColor::clBlue, TColor::clBlack, "back in the light theme");
}

class DarkStartTest : public ThemeTest {
 protected:
  void SetUp() override {
    backend_.systemColors = kDarkTheme;
    ThemeTest::SetUp();
  }
};

TEST_F(DarkStartTest, LabelsStartInTheThemesTextColour) {
  ExpectColors(kDarkTheme.text, kDarkTheme.text, "at start-up in the dark theme");
}

}  // namespace
}  // namespace tk_test
