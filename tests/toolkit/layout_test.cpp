// The layout loader: the program's two layouts as the windows must be built,
// and every fault of a layout reported with its source and line.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/core/exceptions.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tk_test {
namespace {

using tk::Application;
using tk::TRect;

// A control as created, in creation (and stacking) order.
struct Placed {
  std::string name;
  std::string className;
  TRect bounds;

  bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& placed, std::ostream* out) {
  const TRect& r = placed.bounds;
  *out << placed.name << ": " << placed.className << " {" << r.Left << ", " << r.Top << ", "
       << r.Width << ", " << r.Height << "}";
}

std::vector<Placed> PlacedControls(const tk::TForm& form) {
  std::vector<Placed> placed;
  for (const auto& control : form.Controls()) {
    placed.push_back({control->Name(), control->ClassName(), control->Bounds()});
  }
  return placed;
}

using ProgramLayoutTest = CalculatorTest;

TEST_F(ProgramLayoutTest, CalculatorControlsInOrderAtTheirPlaces) {
  EXPECT_EQ(Form1->Caption(), "Pyrolune");
  EXPECT_EQ(Form1->Bounds(), (TRect{311, 208, 345, 203}));
  EXPECT_EQ(Form1->BorderStyle(), tk::TBorderStyle::bsDialog);
  const std::vector<Placed> expected = {
      {"Label1", "TLabel", {8, 24, 96, 15}},
      {"Edit1", "TEdit", {213, 23, 64, 23}},
      {"Label2", "TLabel", {8, 102, 73, 15}},
      {"lblTemperature", "TLabel", {162, 96, 101, 21}},
      {"Button1", "TButton", {184, 159, 64, 25}},
      {"lblDegrees", "TLabel", {269, 102, 45, 15}},
      {"CheckBox1", "TCheckBox", {8, 162, 80, 19}},
      {"RadioGroup1", "TRadioGroup", {95, 48, 104, 105}},
      {"Button2", "TButton", {100, 159, 75, 25}},
      // Its frame runs off the top of the window.
      {"RadioGroup2", "TRadioGroup", {95, -16, 104, 80}},
      {"Panel1", "TPanel", {8, 64, 321, 2}},
      {"Label3", "TLabel", {232, 188, 102, 12}},
  };
  EXPECT_EQ(PlacedControls(*Form1), expected);
}

TEST_F(ProgramLayoutTest, CalculatorSettingsThatShowOnScreen) {
  EXPECT_EQ(Form1->lblTemperature->Font(), (tk::TFont{-19, true, tk::TColor::clBlue}));
  EXPECT_EQ(Form1->lblTemperature->Alignment(), tk::TAlignment::taRightJustify);
  EXPECT_FALSE(Form1->lblTemperature->AutoSize());
  EXPECT_EQ(Form1->Label3->Font().Height, -9);
  EXPECT_EQ(Form1->Edit1->Alignment(), tk::TAlignment::taRightJustify);
  EXPECT_EQ(Form1->CheckBox1->Alignment(), tk::TAlignment::taLeftJustify);
  EXPECT_EQ(Form1->RadioGroup1->Items(),
            (std::vector<std::string>{"Kelvin", "Celsius", "Farenheight"}));
  EXPECT_EQ(Form1->RadioGroup2->Items(), (std::vector<std::string>{"Angstroms", "Nanometers"}));
  EXPECT_EQ(Form1->RadioGroup1->ClientBounds().Width, 100);
  EXPECT_EQ(Form1->RadioGroup1->ClientBounds().Height, 85);
  EXPECT_EQ(Form1->RadioGroup2->ClientBounds().Height, 60);
  EXPECT_EQ(Form1->Panel1->BevelOuter(), tk::TBevelCut::bvRaised);
}

// Assistive technology hears a new result as the named label's new value; a
// label with no name of its own is named by what it shows.
TEST_F(ProgramLayoutTest, WhatAssistiveTechnologyReadsOfALabel) {
  struct Row {
    tk::TLabel* label;
    std::string name;  // "" for the caption
    bool offersValue;
  };
  const Row rows[] = {
      {Form1->lblTemperature, "Temperature", true},
      {Form1->Label1, "", false},
      {Form1->lblDegrees, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label->Name());
    row.label->SetCaption("5,000");
    const tk::TLabel::Reading reading = row.label->AccessibleReading();
    EXPECT_EQ(reading.name, row.name.empty() ? "5,000" : row.name);
    EXPECT_EQ(reading.value, row.offersValue ? std::optional<std::string>("5,000") : std::nullopt);
  }
}

TEST_F(ProgramLayoutTest, FormulaeControlsInOrderAtTheirPlaces) {
  EXPECT_EQ(Form2->Caption(), "Formulae");
  EXPECT_EQ(Form2->Bounds(), (TRect{652, 224, 419, 275}));
  EXPECT_EQ(Form2->BorderStyle(), tk::TBorderStyle::bsSingle);
  const std::vector<Placed> expected = {
      {"Label1", "TLabel", {16, 16, 209, 15}},  {"Memo1", "TMemo", {16, 40, 384, 58}},
      {"Label2", "TLabel", {16, 144, 186, 15}}, {"Memo2", "TMemo", {16, 168, 384, 24}},
      {"Label3", "TLabel", {16, 208, 216, 15}}, {"Memo3", "TMemo", {16, 233, 384, 26}},
      {"Memo4", "TMemo", {16, 104, 384, 26}},
  };
  EXPECT_EQ(PlacedControls(*Form2), expected);
}

TEST_F(ProgramLayoutTest, FormulaeTextsToTheSpace) {
  EXPECT_EQ(Form2->Memo1->Text(), std::string(60, ' ') + "28,980,000\n" +
                                      "Temperature (in Kelvin) = " + std::string(33, '-') + "\n" +
                                      std::string(45, ' ') + "Peak wavelength (in Angstroms)");
  EXPECT_EQ(Form2->Memo2->Text(), "Temperature (in Celsius) = Temperature (in Kelvin)  - 273.15");
  EXPECT_EQ(Form2->Memo3->Text(),
            "Temperature (in Farenheight) = Temperature (in Kelvin)  x  9/5 - 459.67");
  EXPECT_EQ(Form2->Memo4->Text(), "1 Nanometer = 10 Angstroms");
  EXPECT_TRUE(Form2->Memo1->ReadOnly() && Form2->Memo2->ReadOnly() && Form2->Memo3->ReadOnly());
  EXPECT_FALSE(Form2->Memo4->ReadOnly());
}

// One column of items sharing the client height, with no gap or overlap.
TEST_F(ProgramLayoutTest, RadioItemsTileTheClientArea) {
  for (const tk::TRadioGroup* group : {Form1->RadioGroup1, Form1->RadioGroup2}) {
    SCOPED_TRACE(group->Name());
    const TRect client = group->ClientBounds();
    EXPECT_LE(client.Left + client.Width, group->Bounds().Width);
    EXPECT_LE(client.Top + client.Height, group->Bounds().Height);
    int nextTop = 0;
    for (int item = 0; item < static_cast<int>(group->Items().size()); ++item) {
      const TRect bounds = group->ItemBounds(item);
      EXPECT_EQ(bounds.Top, nextTop) << "item " << item;
      EXPECT_GT(bounds.Height, 0) << "item " << item;
      EXPECT_GE(bounds.Left, 0) << "item " << item;
      EXPECT_LE(bounds.Left + bounds.Width, client.Width) << "item " << item;
      nextTop = bounds.Top + bounds.Height;
    }
    EXPECT_EQ(nextTop, client.Height);
  }
}

// A layout that must fail: at which line, with what in the message.
struct Row {
  const char* fault;
  std::string layout;
  int line;
  const char* message;
};

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) {
    repeated += text;
  }
  return repeated;
}

class LayoutFaultTest : public ToolkitTest {
 protected:
  // Loads `layout` as the calculator window's: it must fail with its source
  // and line, and leave no window behind.
  void ExpectLayoutFault(const std::string& layout, int line, const std::string& message) {
    backend_.resources["TFORM1"] = layout;
    try {
      Application.CreateForm(Form1);
      ADD_FAILURE() << "no failure";
    } catch (const tk::ELayoutError& e) {
      const std::string text = e.what();
      const std::string where = "TFORM1:" + std::to_string(line) + ": ";
      EXPECT_EQ(text.substr(0, where.size()), where) << text;
      EXPECT_NE(text.find(message), std::string::npos) << text;
    }
    EXPECT_EQ(Form1, nullptr);
  }

  void ExpectEachFault(std::span<const Row> rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.fault);
      ExpectLayoutFault(row.layout, row.line, row.message);
    }
    EXPECT_EQ(backend_.windowsCreated, 0);
  }
};

TEST_F(LayoutFaultTest, MissingResourceFailsTheWindowsConstruction) {
  backend_.resources.erase("TFORM1");
  try {
    Application.CreateForm(Form1);
    FAIL() << "no failure";
  } catch (const tk::EResNotFound& e) {
    EXPECT_STREQ(e.what(),
                 "Form resource TForm1 not found. For resourceless forms CreateNew constructor "
                 "must be used. See the global variable RequireDerivedFormResource.");
  }
  EXPECT_EQ(Form1, nullptr);
  EXPECT_TRUE(Application.Forms().empty());
  EXPECT_EQ(backend_.windowsCreated, 0);
}

TEST_F(LayoutFaultTest, EachFaultNamesSourceLineAndWhatWasExpected) {
  const Row rows[] = {
      {"unknown window property", "Form1: TForm1 {\n  Caption = \"P\"\n  Colour = clBlue\n}\n", 3,
       "TForm1 has no property Colour"},
      {"unknown control property",
       "Form1: TForm1 {\n  Button1: TButton {\n    Text = \"C\"\n  }\n}\n", 3,
       "TButton has no property Text"},
      {"unknown class", "Form1: TForm1 {\n  Edit1: TEditBox {\n  }\n}\n", 2,
       "expected a control class, found TEditBox"},
      {"unknown handler", "Form1: TForm1 {\n  Edit1: TEdit {\n    OnExit = Edit1Leave\n  }\n}\n", 3,
       "TForm1 publishes no handler Edit1Leave"},
      {"event the control lacks",
       "Form1: TForm1 {\n  Label1: TLabel {\n    OnClick = Button1Click\n  }\n}\n", 3,
       "TLabel has no event OnClick"},
      {"unclosed brace", "Form1: TForm1 {\n  Edit1: TEdit {\n    Text = \"0\"\n  }", 4,
       "expected '}' to close Form1 (opened on line 1)"},
      {"unclosed brace before a final line break",
       "Form1: TForm1 {\n  Edit1: TEdit {\n    Text = \"0\"\n  }\n", 4,
       "expected '}' to close Form1 (opened on line 1)"},
      {"one name for two controls",
       "Form1: TForm1 {\n  Edit1: TEdit {\n  }\n  Edit1: TEdit {\n  }\n}\n", 4,
       "expected a new name, found Edit1 again"},
      {"unclosed string", "Form1: TForm1 {\n  Caption = \"Pyrolune\n}\n", 2,
       "expected '\"' to close the string"},
      {"unknown escape", "Form1: TForm1 {\n\n  Caption = \"a\\tb\"\n}\n", 3, "after '\\'"},
      {"text for a number", "Form1: TForm1 {\n  Left = \"311\"\n}\n", 2, "Left must be a number"},
      {"name for a flag", "Form1: TForm1 {\n  Label1: TLabel {\n    AutoSize = Yes\n  }\n}\n", 3,
       "AutoSize must be True or False"},
      {"two values on a line", "Form1: TForm1 {\n  Left = 311 208\n}\n", 2,
       "expected the end of the line after the value"},
      {"control of another class than its field", "Form1: TForm1 {\n  Edit1: TMemo {\n  }\n}\n", 2,
       "expected Edit1 to be of its field's class, found TMemo"},
      {"layout of another window", "Form2: TForm2 {\n}\n", 1,
       "expected a layout of TForm1, found TForm2"},
      {"control inside a control",
       "Form1: TForm1 {\n  Panel1: TPanel {\n    Button1: TButton {\n    }\n  }\n}\n", 3,
       "expected no children inside TPanel"},
      {"text after the window", "Form1: TForm1 {\n}\nForm2: TForm2 {\n}\n", 3,
       "expected end of file"},
      {"control left out", "Form1: TForm1 {\n  Edit1: TEdit {\n  }\n}\n", 1,
       "expected a control Button1 in Form1"},
  };
  ExpectEachFault(rows);
}

// The selection must be one of the items, whichever property comes first;
// the fault names the line of ItemIndex.
TEST_F(LayoutFaultTest, ItemIndexOutsideTheItemsFails) {
  const auto group = [](const std::string& properties) {
    return "Form1: TForm1 {\n  RadioGroup1: TRadioGroup {\n" + properties + "  }\n}\n";
  };
  const std::string items = "    Items = [\"K\", \"C\", \"F\"]\n";
  // Past the group, the first control left out: the group itself loaded.
  const char* const loaded = "expected a control Button1 in Form1";
  const Row rows[] = {
      {"past the last item", group(items + "    ItemIndex = 7\n"), 4,
       "ItemIndex must be -1 (none) or from 0 to 2"},
      {"set before the items", group("    ItemIndex = 3\n" + items), 3,
       "ItemIndex must be -1 (none) or from 0 to 2"},
      {"below -1", group(items + "    ItemIndex = -2\n"), 4,
       "ItemIndex must be -1 (none) or from 0 to 2"},
      {"in a group without items", group("    ItemIndex = 0\n"), 3,
       "ItemIndex must be -1 (none) in a group without items"},
      {"the last item", group(items + "    ItemIndex = 2\n"), 1, loaded},
      {"none", group(items + "    ItemIndex = -1\n"), 1, loaded},
  };
  ExpectEachFault(rows);
}

// Text no layout author writes: it must fail like any other fault, never
// crash, never overflow.
TEST_F(LayoutFaultTest, HostileTextFailsWithItsLine) {
  const std::string deepControls = Repeated("  A: TPanel {\n", 100000);
  const std::string deepLists = "Form1: TForm1 {\n  Left = " + Repeated("[", 100000) + "\n}\n";
  const Row rows[] = {
      {"controls nested past the bound", "Form1: TForm1 {\n" + deepControls, 33,
       "expected at most 32 levels of nesting"},
      {"lists nested past the bound", deepLists, 2, "expected at most 32 levels of nesting"},
      {"number past the bound", "Form1: TForm1 {\n  Left = 99999999999999999999999\n}\n", 2,
       "expected a number of at most 1000000000"},
      {"negative number past the bound", "Form1: TForm1 {\n  Top = -1000000001\n}\n", 2,
       "expected a number of at most 1000000000"},
      {"file cut inside a string", "Form1: TForm1 {\n  Caption = \"Pyro", 2,
       "expected '\"' to close the string"},
      {"file cut after a name", "Form1: TForm1 {\n  Edit1", 2, "expected '='"},
      {"file cut after an escape", "Form1: TForm1 {\n  Caption = \"a\\", 2, "after '\\'"},
      // A line end the reader meets inside a string or an escape, and the
      // file's own end, belong to the line they end.
      {"escape before the final line break", "Form1: TForm1 {\n  Caption = \"a\\\n", 2,
       "after '\\'"},
      {"escape before the only line break", "Form11: TForm1 {Veft = \"a\\\"5\\\n", 1, "after '\\'"},
      {"escape before a line break", "Form1: TForm1 {\n  Caption = \"a\\\n}\n", 2, "after '\\'"},
      {"escape before the final CR LF", "Form1: TForm1 {\r\n  Caption = \"a\\\r\n", 2,
       "after '\\'"},
      {"file cut after a quote", "Form1: TForm1 {\n  Caption = \"", 2,
       "expected '\"' to close the string"},
      {"string open at the final line break", "Form1: TForm1 {\n  Caption = \"Pyro\n", 2,
       "expected '\"' to close the string"},
      {"string open at a CR LF", "Form1: TForm1 {\r\n  Caption = \"Pyro\r\n}\r\n", 2,
       "expected '\"' to close the string"},
      {"unclosed brace before a final CR LF", "Form1: TForm1 {\r\n  Edit1: TEdit {\r\n  }\r\n", 3,
       "expected '}' to close Form1 (opened on line 1)"},
      {"unknown property after CR LF lines",
       "Form1: TForm1 {\r\n  Caption = \"P\"\r\n  Colour = clBlue\r\n}\r\n", 3,
       "TForm1 has no property Colour"},
      {"NUL byte", std::string("Form1: TForm1 {\n  Left = 3\0\n}\n", 30), 2,
       "expected the end of the line"},
  };
  ExpectEachFault(rows);
}

TEST_F(LayoutFaultTest, NestingUpToTheBoundParses) {
  const std::string lists = Repeated("[", 31) + Repeated("]", 31);
  ExpectLayoutFault("Form1: TForm1 {\n  Left = " + lists + "\n}\n", 2, "Left must be a number");
}

}  // namespace
}  // namespace tk_test
