// What escapes a handler reaches the application's error box, whatever input
// ran the handler; OK goes on, Cancel ends the process.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/whole_number.h"
#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/input.h"
#include "ui/Unit2.h"

namespace tk_test {
namespace {

const std::string kErrorBoxTail =
    "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

class ErrorBoxTest : public ProbeTest {
 protected:
  void ThrowFromEveryHandler() {
    probe_->reaction = [](tk::TObject*) { throw std::runtime_error("Probe failed"); };
  }
  std::vector<std::string> ErrorTexts() const {
    std::vector<std::string> texts;
    for (const Box& box : backend_.errorBoxes) {
      texts.push_back(box.text);
    }
    return texts;
  }
};

TEST_F(ErrorBoxTest, EveryWayAHandlerRunsIsGuarded) {
  using Input = std::function<void(SimulatedUser&, TProbeForm&)>;
  struct Row {
    const char* input;  // each starts with the focus in the entry
    Input act;
    std::vector<std::string> handlersRun;
  };
  const Row rows[] = {
      {"Tab", [](SimulatedUser& user, TProbeForm&) { user.Tab(); }, {"Edit1"}},
      {"click the button",
       [](SimulatedUser& user, TProbeForm& form) { user.Click(*form.Button1); },
       {"Edit1", "Button1"}},
      {"Tab, Space",
       [](SimulatedUser& user, TProbeForm&) {
         user.Tab();
         user.Press(tk::Key::Space);
       },
       {"Edit1", "Button1"}},
      {"Tab, Enter",
       [](SimulatedUser& user, TProbeForm&) {
         user.Tab();
         user.Press(tk::Key::Enter);
       },
       {"Edit1", "Button1"}},
      {"click the check box",
       [](SimulatedUser& user, TProbeForm& form) { user.Click(*form.CheckBox1); },
       {"Edit1", "CheckBox1"}},
      {"click item B, then Down",
       [](SimulatedUser& user, TProbeForm& form) {
         user.Click(*form.RadioGroup1, 1);
         user.Press(tk::Key::Down);
       },
       {"Edit1", "RadioGroup1", "RadioGroup1"}},
      {"the system puts the focus on the button",
       [](SimulatedUser&, TProbeForm& form) { tk::input::FocusEntered(*form.Button1); },
       {"Edit1"}},
      {"Space and Enter in the entry",
       [](SimulatedUser& user, TProbeForm&) {
         user.Press(tk::Key::Space);
         user.Press(tk::Key::Enter);
       },
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    probe_->reaction = nullptr;
    probe_->RadioGroup1->SetItemIndex(0);
    probe_->FocusControl(*probe_->Edit1, -1, tk::FocusCause::Pointer);
    probe_->events.clear();
    backend_.errorBoxes.clear();
    ThrowFromEveryHandler();
    row.act(user_, *probe_);
    EXPECT_EQ(probe_->events, row.handlersRun);
    EXPECT_EQ(ErrorTexts(),
              std::vector<std::string>(row.handlersRun.size(), "Probe failed." + kErrorBoxTail));
  }
}

TEST_F(ErrorBoxTest, TextIsTheMessageWithAFullStop) {
  struct Row {
    const char* name;
    std::function<void()> fail;
    std::optional<std::string> text;
  };
  const Row rows[] = {
      {"message without a full stop", [] { throw std::runtime_error("Disk full"); },
       "Disk full." + kErrorBoxTail},
      {"message ending in a full stop", [] { throw std::runtime_error("Disk full."); },
       "Disk full." + kErrorBoxTail},
      {"empty message", [] { throw std::runtime_error(""); }, kErrorBoxTail},
      {"conversion failure", [] { throw EConvertError("'x' is not a number"); },
       "'x' is not a number." + kErrorBoxTail},
      {"missing form resource", [] { throw tk::EResNotFound("TForm9"); },
       "Form resource TForm9 not found. For resourceless forms CreateNew constructor must be "
       "used. See the global variable RequireDerivedFormResource." +
           kErrorBoxTail},
      {"abort is silent", [] { throw tk::EAbort(); }, std::nullopt},
  };
  user_.Tab();  // to the button, so that a click runs its handler alone
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    backend_.errorBoxes.clear();
    probe_->reaction = [&row](tk::TObject*) { row.fail(); };
    user_.Click(*probe_->Button1);
    EXPECT_EQ(ErrorTexts(),
              row.text ? std::vector<std::string>{*row.text} : std::vector<std::string>{});
  }
}

// A back end gets "\n" between lines from either box, and converts it to the
// platform's own line break; a "\r\n" reaching it would be doubled.
TEST_F(ErrorBoxTest, BothBoxesSeparateLinesByLineFeedAlone) {
  struct Row {
    const char* name;
    std::string message;
    std::string shown;
  };
  const Row rows[] = {
      {"line feed", "one\ntwo", "one\ntwo"},
      {"carriage return, line feed", "one\r\ntwo\r\n", "one\ntwo\n"},
      {"carriage return alone", "one\rtwo", "one\ntwo"},
      {"two carriage returns, line feed", "one\r\r\ntwo", "one\n\ntwo"},
  };
  user_.Tab();  // to the button, so that a click runs its handler alone
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tk::ShowMessage(row.message);
    ASSERT_FALSE(backend_.messageBoxes.empty());
    EXPECT_EQ(backend_.messageBoxes.back().text, row.shown);
    backend_.errorBoxes.clear();
    probe_->reaction = [&row](tk::TObject*) { throw std::runtime_error(row.message); };
    user_.Click(*probe_->Button1);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{row.shown + "." + kErrorBoxTail});
  }
}

TEST_F(ErrorBoxTest, IsCaptionedWithTheApplicationTitle) {
  ThrowFromEveryHandler();
  user_.Click(*probe_->Button1);
  ASSERT_FALSE(backend_.errorBoxes.empty());
  EXPECT_EQ(backend_.errorBoxes.back().caption, "pyrolune");
}

TEST_F(ErrorBoxTest, OkGoesOnAndTheNextFailureIsShownToo) {
  ThrowFromEveryHandler();
  user_.Click(*probe_->Button1);
  user_.Click(*probe_->Button1);
  EXPECT_EQ(backend_.errorBoxes.size(), 3u);  // the entry's exit, then two clicks
}

TEST_F(ErrorBoxTest, StayOnTopWindowsLeaveTheTopmostBandWhileItIsUp) {
  tk::Application.CreateForm(Form2);
  Form2->Show();
  probe_->SetFormStyle(tk::TFormStyle::fsSystemStayOnTop);
  std::optional<bool> onTopDuringBox;
  backend_.whileErrorShown = [&] { onTopDuringBox = backend_.Window(*probe_).stayOnTop; };
  backend_.log.clear();
  ThrowFromEveryHandler();
  tk::input::FocusEntered(*probe_->CheckBox1);
  EXPECT_EQ(onTopDuringBox, false);
  EXPECT_TRUE(backend_.Window(*probe_).stayOnTop);
  EXPECT_EQ(probe_->FormStyle(), tk::TFormStyle::fsSystemStayOnTop);
  EXPECT_EQ(backend_.log,
            (std::vector<std::string>{"Probe disabled", "Form2 disabled", "Probe not on top",
                                      "error box", "Probe on top", "Form2 enabled", "Probe enabled",
                                      "Probe activated"}));
}

// The box takes the activation; after OK the window and the control that had
// them have them again, as after a message box.
TEST_F(ErrorBoxTest, OkGivesActivationAndFocusBack) {
  ThrowFromEveryHandler();
  user_.Click(*probe_->Button1);
  ASSERT_FALSE(backend_.errorBoxes.empty());
  EXPECT_EQ(backend_.activeWindow, probe_);
  EXPECT_EQ(backend_.focusedControl, probe_->Button1);
}

using ErrorBoxDeathTest = ErrorBoxTest;

TEST_F(ErrorBoxDeathTest, CancelEndsTheProcessAsAFailure) {
  backend_.errorChoice = tk::ErrorChoice::Cancel;
  ThrowFromEveryHandler();
  EXPECT_EXIT(user_.Tab(), ::testing::ExitedWithCode(217), "");
}

// The windows take no input meanwhile: a failure of the back end's own.
TEST_F(ErrorBoxDeathTest, AFailureWhileTheBoxIsUpEndsTheProcess) {
  ThrowFromEveryHandler();
  backend_.whileErrorShown = [] {
    tk::input::BackEndFailed(std::make_exception_ptr(std::runtime_error("Back end failed")));
  };
  EXPECT_EXIT(user_.Tab(), ::testing::ExitedWithCode(217), "");
}

TEST(ApplicationTitleFromPath, IsTheFileNameWithoutItsLastExtension) {
  struct Row {
    const char* path;
    const char* title;
  };
  const Row rows[] = {
      {"C:\\x\\pyrolune.exe", "pyrolune"},
      {"/usr/bin/pyrolune", "pyrolune"},
      {"d:name.exe", "name"},
      {"a.b.c", "a.b"},
      {"noext", "noext"},
      {"/opt/v1.2/pyrolune", "pyrolune"},
      {"C:\\x.y\\pyrolune", "pyrolune"},
      {"C:/mixed\\sep/pyrolune.exe", "pyrolune"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(tk::ApplicationTitleFromPath(row.path), row.title) << row.path;
  }
}

using TitleTest = ToolkitTest;

TEST_F(TitleTest, ComesFromTheExecutable) {
  backend_.executablePath = "C:\\Program Files\\Pyrolune\\pyrolune.exe";
  tk::Application.Initialize();
  EXPECT_EQ(tk::Application.Title(), "pyrolune");
  EXPECT_EQ(backend_.initializedTitle, "pyrolune");
}

}  // namespace
}  // namespace tk_test
