// Who takes input while a modal box is up, the same for the message box and
// the error box: no window of the program, shown or hidden, takes the user's
// input however a back end reports it, while the system's own reports are
// still taken; the shown windows are disabled meanwhile, and take input again
// once the box is gone, and only then get the activation and focus back.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/whole_number.h"
#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/input.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tk_test {
namespace {

using tk::Application;
using tk::Key;
namespace input = tk::input;

enum class ModalBox { Message, Error };

struct BoxCase {
  const char* name;
  ModalBox box;
};

constexpr BoxCase kBoxes[] = {{"MessageBox", ModalBox::Message}, {"ErrorBox", ModalBox::Error}};

std::string BoxName(const ::testing::TestParamInfo<BoxCase>& info) {
  return info.param.name;
}

void PrintTo(const BoxCase& box, std::ostream* out) {
  *out << box.name;
}

// Everything a report taken by the core could change.
struct Observed {
  Display calculator;
  std::string entry;
  std::string memo;
  // What the formulae window's native memo shows, once it has been made.
  std::optional<std::string> shownMemo;
  const tk::TForm* active;
  const tk::TWinControl* calculatorFocus;
  const tk::TWinControl* formulaeFocus;
  const tk::TWinControl* nativeFocus;
  std::optional<tk::FocusCause> nativeFocusCause;
  bool formulaeShown;
  std::size_t boxes;
  std::vector<std::string> log;
  bool quitRequested;
  std::string separator;
  tk::SystemColors colors;

  bool operator==(const Observed&) const = default;
};

class WhileABoxIsUp : public CalculatorTest, public ::testing::WithParamInterface<BoxCase> {
 protected:
  Observed Observe() {
    tk::TWinControl* native = backend_.focusedControl;
    return {Shown(),
            Form1->Edit1->Text(),
            Form2->Memo4->Text(),
            backend_.Made(*Form2->Memo4) ? std::optional(backend_.Control(*Form2->Memo4).text)
                                         : std::nullopt,
            Application.ActiveForm(),
            Form1->FocusedControl(),
            Form2->FocusedControl(),
            native,
            native ? backend_.Control(*native).focusCause : std::nullopt,
            Form2->Visible(),
            backend_.messageBoxes.size() + backend_.errorBoxes.size(),
            backend_.log,
            backend_.quitRequested,
            ThousandsSeparator(),
            Application.Colors()};
  }

  // Brings up the box of this test, as a handler or a failure does, and runs
  // `whileUp` before the user answers it.
  void WithBoxUp(const std::function<void()>& whileUp) {
    if (GetParam().box == ModalBox::Message) {
      backend_.whileMessageShown = [this, &whileUp](const Box&) {
        backend_.whileMessageShown = nullptr;
        whileUp();
      };
      tk::ShowMessage("Boxed");
    } else {
      backend_.whileErrorShown = [this, &whileUp] {
        backend_.whileErrorShown = nullptr;
        whileUp();
      };
      input::BackEndFailed(std::make_exception_ptr(std::runtime_error("Boxed")));
    }
  }
};

enum class Formulae { Hidden, Shown };

// Each report starts from the calculator active, "-5" typed into its entry
// and the focus still there, so that any calculation it ran would bring up
// the negative number's message.
struct Row {
  const char* report;
  Formulae formulae;
  std::function<void(FakeBackend&)> send;
  bool taken;
};

const Row kRows[] = {
    {"press and release on Calculate", Formulae::Hidden,
     [](FakeBackend&) {
       input::MousePressed(*Form1->Button1);
       input::MouseReleased(*Form1->Button1, -1, true);
     },
     false},
    {"press and release on Celsius", Formulae::Hidden,
     [](FakeBackend&) {
       input::MousePressed(*Form1->RadioGroup1, kCelsius);
       input::MouseReleased(*Form1->RadioGroup1, kCelsius, true);
     },
     false},
    {"a tool's click on Formulae", Formulae::Hidden,
     [](FakeBackend&) { input::ClickedByTool(*Form1->Button2); }, false},
    {"a tool's click on Stay on top", Formulae::Hidden,
     [](FakeBackend&) { input::ClickedByTool(*Form1->CheckBox1); }, false},
    {"Tab in the entry", Formulae::Hidden,
     [](FakeBackend&) { EXPECT_TRUE(input::KeyPressed(*Form1->Edit1, Key::Tab, {})); }, false},
    {"Space on Calculate", Formulae::Hidden,
     [](FakeBackend&) { EXPECT_TRUE(input::KeyPressed(*Form1->Button1, Key::Space, {})); }, false},
    {"Down in the scale group", Formulae::Hidden,
     [](FakeBackend&) { EXPECT_TRUE(input::KeyPressed(*Form1->RadioGroup1, Key::Down, {})); },
     false},
    {"the focus arriving on Calculate", Formulae::Hidden,
     [](FakeBackend&) { input::FocusEntered(*Form1->Button1); }, false},
    {"an edit of the entry", Formulae::Hidden,
     [](FakeBackend& backend) {
       backend.Control(*Form1->Edit1).text = "5000";
       input::TextEdited(*Form1->Edit1, "5000");
     },
     false},
    {"the calculator activated", Formulae::Hidden,
     [](FakeBackend&) { input::FormActivated(*Form1); }, false},
    {"a close request to the calculator", Formulae::Hidden,
     [](FakeBackend&) { input::CloseRequested(*Form1); }, false},
    {"the hidden formulae window activated", Formulae::Hidden,
     [](FakeBackend&) { input::FormActivated(*Form2); }, false},
    {"the focus arriving in the hidden formulae window", Formulae::Hidden,
     [](FakeBackend&) { input::FocusEntered(*Form2->Memo4); }, false},
    {"a close request to the hidden formulae window", Formulae::Hidden,
     [](FakeBackend&) { input::CloseRequested(*Form2); }, false},
    {"an edit in the formulae window", Formulae::Shown,
     [](FakeBackend& backend) {
       backend.Control(*Form2->Memo4).text = "edited";
       input::TextEdited(*Form2->Memo4, "edited");
     },
     false},
    {"F6 in the formulae window", Formulae::Shown,
     [](FakeBackend&) { EXPECT_TRUE(input::KeyPressed(*Form2->Memo4, Key::F6, {})); }, false},
    {"Escape in the formulae window", Formulae::Shown,
     [](FakeBackend&) { EXPECT_TRUE(input::KeyPressed(*Form2->Memo4, Key::Escape, {})); }, false},
    {"the formulae window activated", Formulae::Shown,
     [](FakeBackend&) { input::FormActivated(*Form2); }, false},
    {"a close request to the formulae window", Formulae::Shown,
     [](FakeBackend&) { input::CloseRequested(*Form2); }, false},
    {"the program activated", Formulae::Shown, [](FakeBackend&) { input::ApplicationActivated(); },
     false},
    {"Close on the taskbar button", Formulae::Shown,
     [](FakeBackend&) { input::ApplicationCloseRequested(); }, false},
    {"new regional settings", Formulae::Shown,
     [](FakeBackend& backend) {
       // Not `= "."`: GCC 12 at -O3 misreads that as an overlapping copy
       // (-Wrestrict).
       backend.thousandsSeparator.assign(1, '.');
       input::RegionalSettingsChanged();
     },
     true},
    {"high contrast turned on", Formulae::Shown,
     [](FakeBackend& backend) {
       backend.systemColors.highContrast = !backend.systemColors.highContrast;
       input::SystemColorsChanged();
     },
     true},
    {"the window manager maximising the formulae window", Formulae::Shown,
     [](FakeBackend&) { input::WindowStateChanged(*Form2, tk::WindowState::Maximized); }, true},
};

TEST_P(WhileABoxIsUp, OnlyTheSystemsOwnReportsAreTaken) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.report);
    const bool formulaeShown = row.formulae == Formulae::Shown;
    if (formulaeShown && !Form2->Visible()) {
      user_.Click(*Form1->Button2);
    } else if (!formulaeShown && Form2->Visible()) {
      user_.Close(*Form2);
    }
    user_.Type(*Form1->Edit1, "-5");
    std::optional<bool> taken;
    WithBoxUp([&] {
      EXPECT_FALSE(backend_.Window(*Form1).enabled);
      EXPECT_EQ(backend_.Window(*Form2).enabled, !formulaeShown);
      const Observed before = Observe();
      row.send(backend_);
      taken = !(Observe() == before);
    });
    EXPECT_EQ(taken, row.taken);
    // Gone with the box: the windows take input again.
    EXPECT_TRUE(backend_.Window(*Form1).enabled);
    EXPECT_TRUE(backend_.Window(*Form2).enabled);
    const std::size_t messages = backend_.messageBoxes.size();
    user_.Tab();
    EXPECT_EQ(MessagesAfter(messages), std::vector<std::string>{kNegativeEntryMessage});
  }
}

INSTANTIATE_TEST_SUITE_P(EitherBox, WhileABoxIsUp, ::testing::ValuesIn(kBoxes), BoxName);

using BoxesTest = CalculatorTest;

// A failure while the message box is up (the back end's own) brings up the
// error box over it: answering that gives no window back its activation or
// focus while the message box still waits.
TEST_F(BoxesTest, AnErrorBoxOverTheMessageBoxGivesNothingBackUntilBothAreGone) {
  backend_.whileMessageShown = [](const Box&) {
    input::BackEndFailed(std::make_exception_ptr(std::runtime_error("Boxed")));
  };
  backend_.log.clear();
  tk::ShowMessage("Boxed");
  EXPECT_EQ(backend_.log, (std::vector<std::string>{"Form1 disabled", "message box", "error box",
                                                    "Form1 enabled", "Form1 activated"}));
  EXPECT_EQ(backend_.focusedControl, Form1->Edit1);
}

}  // namespace
}  // namespace tk_test
