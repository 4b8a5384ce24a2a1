// When a window's native controls are made: at its first show, before the
// window appears, once each, from the state the program gave the controls
// before; what changes after that reaches them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/input.h"

namespace tk_test {
namespace {

using tk::TFont;
using tk::TRect;

class TShowForm : public tk::TForm {
 public:
  TShowForm() : TForm("TShowForm") {
    PublishControl("Label1", Label1);
    PublishControl("Edit1", Edit1);
    PublishControl("Button1", Button1);
    PublishControl("CheckBox1", CheckBox1);
    PublishControl("RadioGroup1", RadioGroup1);
  }

  tk::TLabel* Label1 = nullptr;
  tk::TEdit* Edit1 = nullptr;
  tk::TButton* Button1 = nullptr;
  tk::TCheckBox* CheckBox1 = nullptr;
  tk::TRadioGroup* RadioGroup1 = nullptr;
};

// A label that sizes itself, 20 pixels wide, and one control of each kind
// the program changes at run time.
const char* const kShowLayout = R"(Shown: TShowForm {
  Caption = "Shown"
  ClientWidth = 300
  ClientHeight = 200
  Label1: TLabel {
    Left = 100
    Width = 20
    Height = 10
    Caption = ""
  }
  Edit1: TEdit {
    Top = 40
    Width = 80
    Height = 21
    TabOrder = 0
  }
  Button1: TButton {
    Top = 70
    Width = 80
    Height = 25
    Caption = "Calculate"
    TabOrder = 1
  }
  CheckBox1: TCheckBox {
    Top = 100
    Width = 80
    Height = 17
    Caption = "Check"
    TabOrder = 2
  }
  RadioGroup1: TRadioGroup {
    Top = 120
    Height = 80
    ClientWidth = 96
    ClientHeight = 60
    Items = ["A", "B"]
    ItemIndex = 0
    TabOrder = 3
  }
}
)";

class FirstShowTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    backend_.resources["TSHOWFORM"] = kShowLayout;
    // "Calculate" takes 54 pixels in the system's 12; 7 high it takes 27.
    backend_.captionRoom = 30;
    tk::Application.CreateForm(form_);
  }

  std::vector<const tk::TControl*> Controls() const {
    std::vector<const tk::TControl*> controls;
    for (const auto& control : form_->Controls()) {
      controls.push_back(control.get());
    }
    return controls;
  }

  // The application resets it when it destroys the form, in TearDown.
  TShowForm* form_ = nullptr;
};

TEST_F(FirstShowTest, NativeControlsAreMadeOnceAtTheFirstShowFromTheStateSetBefore) {
  form_->Label1->SetCaption("abcdefgh");
  form_->Edit1->SetText("42");
  form_->CheckBox1->SetChecked(true);
  form_->CheckBox1->SetVisible(false);
  form_->RadioGroup1->SetItemIndex(1);
  tk::input::TextMetricsChanged();
  for (const tk::TControl* control : Controls()) {
    EXPECT_FALSE(backend_.Made(*control)) << control->Name() << " made before the first show";
    EXPECT_EQ(control->Peer(), nullptr) << control->Name();
  }

  form_->Show();
  form_->Hide();
  form_->Show();
  for (const tk::TControl* control : Controls()) {
    ASSERT_TRUE(backend_.Made(*control)) << control->Name();
    EXPECT_EQ(backend_.Control(*control).timesMade, 1) << control->Name();
    EXPECT_FALSE(backend_.Control(*control).madeInShownWindow) << control->Name();
  }
  const NativeControl& label = backend_.Control(*form_->Label1);
  EXPECT_EQ(label.text, "abcdefgh");
  // 8 characters of 6 pixels: grown to 48, 16 high.
  EXPECT_EQ(label.box, (TRect{100, 0, 48, 16}));
  EXPECT_EQ(label.font, TFont{});
  EXPECT_EQ(backend_.Control(*form_->Edit1).text, "42");
  EXPECT_EQ(backend_.Control(*form_->Edit1).timesTextSelected, 1);
  EXPECT_EQ(backend_.Control(*form_->Button1).captionFonts.at(-1), (TFont{-7, false}));
  EXPECT_TRUE(backend_.Control(*form_->CheckBox1).checked);
  EXPECT_FALSE(backend_.Control(*form_->CheckBox1).visible);
  EXPECT_EQ(backend_.Control(*form_->RadioGroup1).itemIndex, 1);
  EXPECT_EQ(backend_.Control(*form_->RadioGroup1).box, form_->RadioGroup1->Bounds());
}

TEST_F(FirstShowTest, ChangesAfterTheFirstShowReachTheNativeControls) {
  form_->Show();
  form_->Label1->SetCaption("abcdefghij");
  form_->Edit1->SetText("7");
  form_->CheckBox1->SetChecked(true);
  form_->CheckBox1->SetVisible(false);
  form_->RadioGroup1->SetItemIndex(1);
  backend_.captionRoom = 60;
  tk::input::TextMetricsChanged();
  const NativeControl& label = backend_.Control(*form_->Label1);
  EXPECT_EQ(label.text, "abcdefghij");
  EXPECT_EQ(label.box, (TRect{100, 0, 60, 16}));
  EXPECT_EQ(backend_.Control(*form_->Edit1).text, "7");
  EXPECT_EQ(backend_.Control(*form_->Button1).captionFonts.at(-1), TFont{});
  EXPECT_TRUE(backend_.Control(*form_->CheckBox1).checked);
  EXPECT_FALSE(backend_.Control(*form_->CheckBox1).visible);
  EXPECT_EQ(backend_.Control(*form_->RadioGroup1).itemIndex, 1);
  for (const tk::TControl* control : Controls()) {
    EXPECT_EQ(backend_.Control(*control).timesMade, 1) << control->Name();
  }
}

}  // namespace
}  // namespace tk_test
