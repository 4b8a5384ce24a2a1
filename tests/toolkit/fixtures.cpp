#include "tests/toolkit/fixtures.h"

#include "toolkit/core/application.h"
#include "ui/Unit1.h"
#include "ui/program_windows.h"

namespace tk_test {

using tk::Application;

void ToolkitTest::SetUp() {
  backend_.resources = ProgramLayouts();
  backend_.resources["TPROBEFORM"] = kProbeLayout;
  Application.SetBackend(std::move(ownedBackend_));
  tk::RequireDerivedFormResource = true;
  Application.Initialize();
}

void ToolkitTest::TearDown() {
  Application.Shutdown();
}

void PrintTo(const Display& display, std::ostream* out) {
  *out << "{entry \"" << display.entry << "\", result \"" << display.result << "\", "
       << (display.degrees ? "degrees" : "no degrees") << ", scale " << display.scale << ", unit "
       << display.unit << "}";
}

void CalculatorTest::SetUp() {
  ToolkitTest::SetUp();
  CreateProgramWindows();
  Application.MainForm()->Show();
  user_.Settle();
}

Display CalculatorTest::Shown() {
  return {backend_.Control(*Form1->Edit1).text, backend_.Control(*Form1->lblTemperature).text,
          backend_.Control(*Form1->lblDegrees).visible,
          backend_.Control(*Form1->RadioGroup1).itemIndex,
          backend_.Control(*Form1->RadioGroup2).itemIndex};
}

std::vector<std::string> CalculatorTest::MessagesAfter(std::size_t count) const {
  std::vector<std::string> texts;
  for (std::size_t i = count; i < backend_.messageBoxes.size(); ++i) {
    texts.push_back(backend_.messageBoxes[i].text);
  }
  return texts;
}

std::string MannerName(const ::testing::TestParamInfo<BackEndManner>& info) {
  return info.param.name;
}

void PrintTo(const BackEndManner& manner, std::ostream* out) {
  *out << manner.name;
}

void ManneredCalculatorTest::SetUp() {
  backend_.echoesFocus = GetParam().echoesFocus;
  user_.SetFocusBeforePress(GetParam().focusBeforePress);
  CalculatorTest::SetUp();
}

void ProbeTest::SetUp() {
  ToolkitTest::SetUp();
  Application.CreateForm(probe_);
  probe_->Show();
  user_.Settle();
}

}  // namespace tk_test
