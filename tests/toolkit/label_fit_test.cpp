// Where labels draw their text: a fixed label shows its whole text in the
// part of its box that windowed controls leave free, smaller only when it
// must; a label that sizes itself grows away from the edge it is aligned to.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/core/label_fit.h"
#include "toolkit/input.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tk_test {
namespace {

using tk::TAlignment;
using tk::TFont;
using tk::TRect;

struct Cover {
  const char* name;
  TRect box;
  TAlignment alignment;
  std::vector<TRect> covers;
  int width;
};

TEST(UncoveredTextWidth, RunAroundTheAlignedPoint) {
  const TRect box{100, 50, 100, 20};
  const Cover cases[] = {
      {"nothing over it, right", box, TAlignment::taRightJustify, {}, 100},
      {"nothing over it, left", box, TAlignment::taLeftJustify, {}, 100},
      {"nothing over it, centred", box, TAlignment::taCenter, {}, 100},
      {"left part covered, right", box, TAlignment::taRightJustify, {{60, 0, 80, 200}}, 60},
      {"right part covered, left", box, TAlignment::taLeftJustify, {{170, 55, 50, 5}}, 70},
      {"left part covered, centred", box, TAlignment::taCenter, {{90, 40, 30, 40}}, 60},
      {"the nearer of two covers",
       box,
       TAlignment::taRightJustify,
       {{90, 50, 40, 20}, {100, 50, 60, 20}},
       40},
      {"a cover over the aligned edge", box, TAlignment::taRightJustify, {{190, 50, 20, 20}}, 0},
      {"a cover over the centre", box, TAlignment::taCenter, {{140, 50, 20, 20}}, 0},
      {"a cover in other rows", box, TAlignment::taRightJustify, {{0, 70, 300, 10}}, 100},
      {"a cover that only touches", box, TAlignment::taLeftJustify, {{200, 50, 10, 20}}, 100},
      {"the calculator's result under its scale group",
       {162, 96, 101, 21},
       TAlignment::taRightJustify,
       {{95, 48, 104, 105}},
       64},
      // Half of the widest box either side of its centre, without overflow.
      {"coordinates at the ends of int's range",
       {2147483600, 0, 2147483647, 20},
       TAlignment::taCenter,
       {{-2147483648, 0, 2147483647, 2147483647}},
       2147483646},
  };
  for (const Cover& c : cases) {
    EXPECT_EQ(tk::UncoveredTextWidth(c.box, c.alignment, c.covers), c.width) << c.name;
  }
}

// The result label of the real calculator window. The fake back end draws
// every character half the font's height wide: at the designed 19 pixels, 9.
class ResultFitTest : public CalculatorTest {
 protected:
  const NativeControl& Show(const std::string& text) {
    Form1->lblTemperature->SetCaption(text);
    return backend_.Control(*Form1->lblTemperature);
  }
  static constexpr TRect kBox{162, 96, 101, 21};
  static TFont Result(int height) { return {height, true, tk::TColor::clBlue}; }
};

TEST_F(ResultFitTest, WholeTextInTheFreePartAtTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    int height;  // 64 free pixels: the largest with characters × (height / 2) ≤ 64
  } const cases[] = {
      {"5,796", -19},       // 45 wide: as designed
      {"1,234,567", -15},   // 9 × 7 = 63; 9 × 8 = 72 would not fit
      {"12345678", -17},    // 8 × 8 = 64 fills the free part exactly
      {"28,980,000", -13},  // 10 × 6
      {"5,796", -19},       // back to the designed size
  };
  for (const Case& c : cases) {
    const NativeControl& shown = Show(c.text);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.font, Result(c.height)) << c.text;
    EXPECT_EQ(shown.box, kBox) << c.text << ": the box never moves";
  }
}

TEST_F(ResultFitTest, SmallestSizeWhenNothingFits) {
  EXPECT_EQ(Show(std::string(200, '8')).font, Result(-1));
}

TEST_F(ResultFitTest, MeasuredInTheNewTextAndTheLabelsFont) {
  std::vector<std::string> measured;
  backend_.measureText = [&](const std::string& text, const TFont& font) {
    EXPECT_TRUE(font.Bold && font.Color == tk::TColor::clBlue) << "measured in another face";
    measured.push_back(text);
    return FakeBackend::HalfHeightWide(text, font);
  };
  Show("28,980,000");
  ASSERT_FALSE(measured.empty());
  EXPECT_EQ(measured, std::vector<std::string>(measured.size(), "28,980,000"));
}

// Every caption of both windows, in the system's font of 12 pixels and in a
// larger one of 18 (a higher resolution's message font): each label lies where
// the layout puts it and draws its whole caption where no control covers it.
class CaptionFitTest : public CalculatorTest {
 protected:
  // The formulae window shown too: its labels are drawn from then on.
  void SetUp() override {
    CalculatorTest::SetUp();
    Form2->Show();
  }

  static std::vector<tk::TLabel*> LabelsOfBothWindows() {
    std::vector<tk::TLabel*> labels;
    for (const tk::TForm* form : {static_cast<tk::TForm*>(Form1), static_cast<tk::TForm*>(Form2)}) {
      for (const auto& control : form->Controls()) {
        if (auto* label = dynamic_cast<tk::TLabel*>(control.get())) {
          labels.push_back(label);
        }
      }
    }
    return labels;
  }
  void UseSystemFontOf(int pixels) {
    backend_.measureText = [pixels](const std::string& text, TFont font) {
      font.Height = font.Height != 0 ? font.Height : -pixels;
      return FakeBackend::HalfHeightWide(text, font);
    };
    tk::input::TextMetricsChanged();
  }
  const NativeControl& Shown(const tk::TLabel& label) const { return backend_.Control(label); }
};

TEST_F(CaptionFitTest, CaptionsBeneathAControlShrinkOnlyThereAndOnlyAsFarAsTheyMust) {
  struct Case {
    int systemPixels;
    const tk::TLabel* label;
    TRect box;
    int height;  // of the font drawn, 0 for the system's own
  } const cases[] = {
      // 15 characters of 6 pixels would run 3 beneath the unit group at 95;
      // 5 pixels a character, at height 11, fit its 87 free ones.
      {12, Form1->Label1, {8, 24, 96, 15}, -11},
      {12, Form1->Label2, {8, 102, 73, 16}, 0},
      {12, Form1->lblDegrees, {269, 102, 45, 16}, 0},
      {18, Form1->Label1, {8, 24, 96, 15}, -11},
      // 99 pixels would reach beneath the scale group at 95: it grows to 77.
      {18, Form1->Label2, {8, 102, 77, 19}, -15},
      // Nothing covers them: they grow to hold their captions at the system's
      // size.
      {18, Form1->lblDegrees, {269, 102, 63, 22}, 0},
      {18, Form2->Label3, {16, 208, 333, 22}, 0},
      // 84 pixels would run past the window's edge at 345.
      {24, Form1->lblDegrees, {269, 102, 70, 25}, -21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label->Name() + " at " + std::to_string(c.systemPixels));
    UseSystemFontOf(c.systemPixels);
    EXPECT_EQ(Shown(*c.label).box, c.box);
    EXPECT_EQ(Shown(*c.label).font, (TFont{c.height, true, tk::TColor::clDefault}));
  }
}

// The caption of a button, check box or radio item in the room its peer
// gives it: 60 pixels here, of which a text of n characters at height h takes
// n * (h / 2).
TEST_F(CaptionFitTest, ButtonCheckBoxAndItemCaptionsShrinkOnlyAsFarAsTheyMust) {
  backend_.captionRoom = 60;
  struct Case {
    int systemPixels;
    const tk::TControl* control;
    int item;
    int height;  // of the font drawn, 0 for the system's own
  } const cases[] = {
      {12, Form1->Button1, -1, 0},  // "Calculate": 54 pixels
      {18, Form1->Button1, -1, -13},
      {12, Form1->CheckBox1, -1, -11},  // "Stay on top": 66 pixels
      {12, Form1->RadioGroup2, 1, 0},   // "Nanometers": 60, just fits
      {18, Form1->RadioGroup2, 1, -13},
      {18, Form1->RadioGroup1, 0, 0},  // "Kelvin": 54 pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name() + " " + std::to_string(c.item) + " at " +
                 std::to_string(c.systemPixels));
    UseSystemFontOf(c.systemPixels);
    const auto& fonts = backend_.Control(*c.control).captionFonts;
    ASSERT_TRUE(fonts.contains(c.item));
    EXPECT_EQ(fonts.at(c.item), (TFont{c.height, false, tk::TColor::clDefault}));
  }
}

TEST_F(CaptionFitTest, NoCaptionOfEitherWindowReachesBeneathAControl) {
  for (int pixels : {12, 15, 18}) {
    UseSystemFontOf(pixels);
    for (const tk::TLabel* label : LabelsOfBothWindows()) {
      std::vector<TRect> covers;
      for (const auto& control : label->Form()->Controls()) {
        if (control->Kind() != tk::ControlKind::Label) {
          covers.push_back(control->Bounds());
        }
      }
      const NativeControl& shown = Shown(*label);
      const int drawn = backend_.measureText(shown.text, shown.font).Width;
      EXPECT_LE(drawn, tk::UncoveredTextWidth(shown.box, label->Alignment(), covers))
          << label->Name() << " \"" << shown.text << "\" at " << pixels << " pixels";
    }
  }
}

// A form of three labels that size themselves, 20 pixels wide and 10 high.
class TLabelForm : public tk::TForm {
 public:
  TLabelForm() : TForm("TLabelForm") {}
};

const char* const kLabelLayout = R"(Labels: TLabelForm {
  Left: TLabel {
    Left = 100
    Width = 20
    Height = 10
    Caption = ""
  }
  Right: TLabel {
    Left = 100
    Top = 20
    Width = 20
    Height = 10
    Caption = ""
    Alignment = taRightJustify
  }
  Centred: TLabel {
    Left = 100
    Top = 40
    Width = 20
    Height = 10
    Caption = ""
    Alignment = taCenter
  }
}
)";

class LabelFormTest : public ToolkitTest {
 protected:
  // The application resets this when it destroys the form, in TearDown: it
  // must outlive the test's body, as a program's form variables do.
  TLabelForm* form_ = nullptr;
};

TEST_F(LabelFormTest, SizingLabelGrowsAwayFromItsAlignedEdgeAndNeverShrinks) {
  backend_.resources["TLABELFORM"] = kLabelLayout;
  tk::Application.CreateForm(form_);
  form_->Show();
  struct Case {
    const char* label;
    const char* text;  // 12-pixel default font: 6 pixels a character, lines 16 high
    TRect box;
  } const cases[] = {
      {"Left", "ab", {100, 0, 20, 16}},
      {"Left", "abcdefgh", {100, 0, 48, 16}},
      {"Right", "abcdefgh", {72, 20, 48, 16}},
      {"Centred", "abcdefg", {89, 40, 42, 16}},
  };
  for (const Case& c : cases) {
    const auto named = [&](const auto& control) { return control->Name() == c.label; };
    const auto& controls = form_->Controls();
    auto& label =
        dynamic_cast<tk::TLabel&>(**std::find_if(controls.begin(), controls.end(), named));
    label.SetCaption(c.text);
    EXPECT_EQ(backend_.Control(label).box, c.box) << c.label << " \"" << c.text << "\"";
    EXPECT_EQ(backend_.Control(label).font, TFont{}) << "a sizing label keeps its font";
  }
}

}  // namespace
}  // namespace tk_test
