// The calculator driven as a user drives it, one step a row, with what the
// window shows after each step and the messages the step brought up.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tests/toolkit/fixtures.h"
#include "toolkit/input.h"
#include "ui/Unit1.h"

namespace tk_test {
namespace {

// One user input, or one change in the surroundings, held as data so that a test can list its
// steps in a table. The functions below build the actions, a Step pairs one with the display and
// messages expected after it, and Run performs them in order on the same window. Building an
// action touches nothing; the work is done when Run calls it.
struct Action {
  std::string name;
  // Takes the back end as well as the user, so that UseSeparator, which touches no control, fits
  // the same table as the inputs.
  std::function<void(SimulatedUser&, FakeBackend&)> run;
};

// The text is captured by value because the action runs after this function has returned. Typing
// alone calculates nothing: in the tables below the old result stays until the entry is left.
Action TypeInEntry(const std::string& text) {
  return {"type \"" + text + "\" into the entry",
          [text](SimulatedUser& user, FakeBackend&) { user.Type(*Form1->Edit1, text); }};
}

Action Tab() {
  return {"Tab", [](SimulatedUser& user, FakeBackend&) { user.Tab(); }};
}

Action ClickCalculate() {
  return {"click Calculate",
          [](SimulatedUser& user, FakeBackend&) { user.Click(*Form1->Button1); }};
}

Action ClickScale(int item) {
  return {"click scale item " + std::to_string(item),
          [item](SimulatedUser& user, FakeBackend&) { user.Click(*Form1->RadioGroup1, item); }};
}

Action ClickUnit(int item) {
  return {"click unit item " + std::to_string(item),
          [item](SimulatedUser& user, FakeBackend&) { user.Click(*Form1->RadioGroup2, item); }};
}

// The name is there for the failure trace; what is pressed depends on the key and modifiers alone,
// so keep the two in step.
Action PressKey(tk::Key key, const std::string& name, tk::KeyModifiers modifiers = {}) {
  return {"press " + name, [=](SimulatedUser& user, FakeBackend&) { user.Press(key, modifiers); }};
}

Action UseSeparator(const std::string& separator) {
  return {"regional settings now group with \"" + separator + "\"",
          [separator](SimulatedUser&, FakeBackend& backend) {
            // Set before the notification, so that code reading the setting when it is told of the
            // change finds the new value.
            backend.thousandsSeparator = separator;
            tk::input::RegionalSettingsChanged();
          }};
}

struct Step {
  Action action;
  Display shown;
  // A row that leaves this out still checks something: it requires that the step bring up no
  // message at all.
  std::vector<std::string> messages = {};
};

// The text goes in untrimmed and without quotes, so " abc " gives a message with a leading blank
// and two blanks before "is".
std::string NotWhole(const std::string& text) {
  return text + " is not a valid whole number";
}

class CalculationScript : public ManneredCalculatorTest {
 protected:
  // The steps share one window, so each starts from what the earlier ones left. A failed
  // expectation does not stop the loop, and one wrong step can make later ones fail too; look at
  // the lowest step number in the traces first.
  void Run(std::span<const Step> steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& step = steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + step.action.name);
      // Counted before the action, so that the comparison covers just the messages this step
      // added, in order, and not those of earlier steps.
      const std::size_t messagesBefore = backend_.messageBoxes.size();
      step.action.run(user_, backend_);
      EXPECT_EQ(Shown(), step.shown);
      EXPECT_EQ(MessagesAfter(messagesBefore), step.messages);
    }
  }
};

TEST_P(CalculationScript, StartsAtZeroInKelvinAndAngstroms) {
  EXPECT_EQ(Shown(), (Display{"0", "0", kNoDegrees, kKelvin, kAngstroms}));
}

// The results agree with 28,980,000 divided by the entry in angstroms, with the fraction dropped
// at the end. 5000 gives 5,796 kelvins, and less 273.15 that is 5,522.85, shown as 5,522. As
// nanometers the entry is 50,000 angstroms, so 579.6 kelvins or 306.45 Celsius, shown as 306; in
// Fahrenheit 583.61, shown as 583.
TEST_P(CalculationScript, ScalesUnitsAndZeroEntry) {
  const Step steps[] = {
      {TypeInEntry("5000"), {"5000", "0", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"5000", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {ClickScale(kCelsius), {"5000", "5,522", kDegrees, kCelsius, kAngstroms}},
      {ClickUnit(kNanometers), {"5000", "306", kDegrees, kCelsius, kNanometers}},
      {ClickScale(kFahrenheit), {"5000", "583", kDegrees, kFahrenheit, kNanometers}},
      // An entry of 0 shows "0", leaves "degrees" as it was and saves nothing.
      {TypeInEntry("0"), {"0", "583", kDegrees, kFahrenheit, kNanometers}},
      {Tab(), {"0", "0", kDegrees, kFahrenheit, kNanometers}},
      {ClickScale(kKelvin), {"0", "0", kDegrees, kKelvin, kNanometers}},
      // So the rejected entry brings back 5000 in Fahrenheit, which
      // recalculates at once.
      {TypeInEntry("abc"), {"abc", "0", kDegrees, kKelvin, kNanometers}},
      {Tab(), {"5000", "583", kDegrees, kFahrenheit, kNanometers}, {NotWhole("abc")}},
  };
  Run(steps);
}

// 28,980,001 lies just past the point where the temperature falls below one kelvin, so its
// fraction is dropped and "0" is shown. In Celsius it is about -272.15, shown as -272: the cut is
// toward zero, and it comes after the conversion, since a kelvin value already cut to 0 would have
// given -273.
TEST_P(CalculationScript, TemperatureOfZeroShowsZero) {
  const Step steps[] = {
      {TypeInEntry("5000"), {"5000", "0", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"5000", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {TypeInEntry("28980001"), {"28980001", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"28980001", "0", kNoDegrees, kKelvin, kAngstroms}},
      {ClickScale(kCelsius), {"28980001", "-272", kDegrees, kCelsius, kAngstroms}},
  };
  Run(steps);
}

// A negative number is refused differently from text that is no number: the entry stays as typed
// and the old result stays beside it. "$80000000" gets the negative message, which shows that it
// was read as a number first.
TEST_P(CalculationScript, NegativeEntryIsRefusedAndLeftAsTyped) {
  const Step steps[] = {
      {TypeInEntry("5000"), {"5000", "0", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"5000", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {TypeInEntry("-5"), {"-5", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"-5", "5,796", kNoDegrees, kKelvin, kAngstroms}, {kNegativeEntryMessage}},
      // Hexadecimal 80000000 is the smallest 32-bit number.
      {TypeInEntry("$80000000"), {"$80000000", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"$80000000", "5,796", kNoDegrees, kKelvin, kAngstroms}, {kNegativeEntryMessage}},
  };
  Run(steps);
}

// A negative entry makes the calculations countable, as each run brings up one message and changes
// nothing else. The second click finds the focus already on the button, so the entry is not left
// again and one message comes.
TEST_P(CalculationScript, OneClickOnCalculateFromTheEntryCalculatesTwice) {
  const Step steps[] = {
      {TypeInEntry("-5"), {"-5", "0", kNoDegrees, kKelvin, kAngstroms}},
      // Leaving the entry on the press, then the click on the release.
      {ClickCalculate(),
       {"-5", "0", kNoDegrees, kKelvin, kAngstroms},
       {kNegativeEntryMessage, kNegativeEntryMessage}},
      {ClickCalculate(), {"-5", "0", kNoDegrees, kKelvin, kAngstroms}, {kNegativeEntryMessage}},
  };
  Run(steps);
}

// What comes back is the accepted number, not its typing: after "  12" or "+12" the entry reads
// "12". "1.0" is rejected although its value is whole. Its click on Calculate brings one message,
// not two, because leaving the entry has already put 12 back when the click calculates.
TEST_P(CalculationScript, RejectedEntryBringsBackTheLastAcceptedOne) {
  const Step steps[] = {
      {TypeInEntry("  12"), {"  12", "0", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"  12", "2,415,000", kNoDegrees, kKelvin, kAngstroms}},
      // The message quotes the entry exactly, blanks included.
      {TypeInEntry(" abc "), {" abc ", "2,415,000", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"12", "2,415,000", kNoDegrees, kKelvin, kAngstroms}, {NotWhole(" abc ")}},
      {TypeInEntry("+12"), {"+12", "2,415,000", kNoDegrees, kKelvin, kAngstroms}},
      {ClickScale(kCelsius), {"+12", "2,414,726", kDegrees, kCelsius, kAngstroms}},
      {TypeInEntry("1.0"), {"1.0", "2,414,726", kDegrees, kCelsius, kAngstroms}},
      {ClickCalculate(), {"12", "2,414,726", kDegrees, kCelsius, kAngstroms}, {NotWhole("1.0")}},
  };
  Run(steps);
}

// Entries that save nothing let the selections drift from the saved ones; the
// rejection then restores the scale, which recalculates, nested, with the unit
// of that moment and saves it, so restoring the unit finds nothing to change.
TEST_P(CalculationScript, RestoringTheScaleRecalculatesAndSavesTheCurrentUnit) {
  // The refused -5 leaves 5000, Celsius and angstroms saved while the window moves on to Kelvin
  // and nanometers. Rejecting "abc" brings back 5000 and Celsius, but the result is 306, the one
  // for nanometers, and not the 5,522 that belongs to angstroms.
  const Step steps[] = {
      {TypeInEntry("5000"), {"5000", "0", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"5000", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {ClickScale(kCelsius), {"5000", "5,522", kDegrees, kCelsius, kAngstroms}},
      {TypeInEntry("-5"), {"-5", "5,522", kDegrees, kCelsius, kAngstroms}},
      // Once for leaving the entry, once for the new unit.
      {ClickUnit(kNanometers),
       {"-5", "5,522", kDegrees, kCelsius, kNanometers},
       {kNegativeEntryMessage, kNegativeEntryMessage}},
      {ClickScale(kKelvin),
       {"-5", "5,522", kDegrees, kKelvin, kNanometers},
       {kNegativeEntryMessage}},
      {TypeInEntry("abc"), {"abc", "5,522", kDegrees, kKelvin, kNanometers}},
      {Tab(), {"5000", "306", kDegrees, kCelsius, kNanometers}, {NotWhole("abc")}},
  };
  Run(steps);
  EXPECT_EQ(SavedWavelength, 5000);
  EXPECT_EQ(SavedScaleIndex, kCelsius);
  // Nanometers was chosen while -5 stood in the entry, so it can have been saved only by the
  // recalculation inside the restore.
  EXPECT_EQ(SavedUnitIndex, kNanometers);
}

// The counterpart of the test above. The restored entry is 0, and a calculation on 0 saves
// nothing, so the saved unit is still angstroms when its turn comes and the window goes back to
// it.
TEST_P(CalculationScript, NestedRunsOnARestoredZeroSaveNothing) {
  const Step steps[] = {
      {ClickScale(kCelsius), {"0", "0", kNoDegrees, kCelsius, kAngstroms}},
      {ClickUnit(kNanometers), {"0", "0", kNoDegrees, kCelsius, kNanometers}},
      {TypeInEntry("abc"), {"abc", "0", kNoDegrees, kCelsius, kNanometers}},
      {Tab(), {"0", "0", kNoDegrees, kKelvin, kAngstroms}, {NotWhole("abc")}},
  };
  Run(steps);
  EXPECT_EQ(SavedWavelength, 0);
  EXPECT_EQ(SavedUnitIndex, kAngstroms);
}

// The entry is left first, so that later clicks cannot add a message for leaving it. With -5 in
// place a message then marks each recalculation: choosing the selected item again, by click or by
// Space, brings none.
TEST_P(CalculationScript, SelectionReportsOnlyRealChanges) {
  const Step steps[] = {
      {TypeInEntry("-5"), {"-5", "0", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"-5", "0", kNoDegrees, kKelvin, kAngstroms}, {kNegativeEntryMessage}},
      {ClickScale(kKelvin), {"-5", "0", kNoDegrees, kKelvin, kAngstroms}},
      {ClickScale(kCelsius),
       {"-5", "0", kNoDegrees, kCelsius, kAngstroms},
       {kNegativeEntryMessage}},
      {ClickScale(kCelsius), {"-5", "0", kNoDegrees, kCelsius, kAngstroms}},
      {PressKey(tk::Key::Space, "Space"), {"-5", "0", kNoDegrees, kCelsius, kAngstroms}},
  };
  Run(steps);
}

// The click also puts the focus in the group, which the arrow keys need. Down and Right go
// forward, Up and Left go back, and both directions wrap: Down from Fahrenheit, the last item,
// reaches Kelvin, and Up from there returns. With Shift, Ctrl or Alt held the selection stays put.
TEST_P(CalculationScript, ArrowKeysMoveTheScaleRoundAndRecalculate) {
  const Step steps[] = {
      {TypeInEntry("5000"), {"5000", "0", kNoDegrees, kKelvin, kAngstroms}},
      {ClickScale(kFahrenheit), {"5000", "9,973", kDegrees, kFahrenheit, kAngstroms}},
      {PressKey(tk::Key::Down, "Down"), {"5000", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {PressKey(tk::Key::Up, "Up"), {"5000", "9,973", kDegrees, kFahrenheit, kAngstroms}},
      {PressKey(tk::Key::Left, "Left"), {"5000", "5,522", kDegrees, kCelsius, kAngstroms}},
      {PressKey(tk::Key::Right, "Right"), {"5000", "9,973", kDegrees, kFahrenheit, kAngstroms}},
      {PressKey(tk::Key::Down, "Shift+Down", {.shift = true}),
       {"5000", "9,973", kDegrees, kFahrenheit, kAngstroms}},
      {PressKey(tk::Key::Up, "Ctrl+Up", {.control = true}),
       {"5000", "9,973", kDegrees, kFahrenheit, kAngstroms}},
      {PressKey(tk::Key::Right, "Alt+Right", {.alt = true}),
       {"5000", "9,973", kDegrees, kFahrenheit, kAngstroms}},
  };
  Run(steps);
}

// A change of settings does not rewrite the result on show: "5,796" keeps its comma after the
// change to a full stop, and the next calculation writes "5.522".
TEST_P(CalculationScript, NewSeparatorAppliesToLaterResults) {
  const Step steps[] = {
      {TypeInEntry("5000"), {"5000", "0", kNoDegrees, kKelvin, kAngstroms}},
      {Tab(), {"5000", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {UseSeparator("."), {"5000", "5,796", kNoDegrees, kKelvin, kAngstroms}},
      {ClickScale(kCelsius), {"5000", "5.522", kDegrees, kCelsius, kAngstroms}},
      {UseSeparator(""), {"5000", "5.522", kDegrees, kCelsius, kAngstroms}},
      {ClickScale(kKelvin), {"5000", "5796", kNoDegrees, kKelvin, kAngstroms}},
  };
  Run(steps);
}

// GoogleTest runs the tests above once for each value in kBackEndManners, so a script must hold
// under every one of them.
INSTANTIATE_TEST_SUITE_P(BackEnds, CalculationScript, ::testing::ValuesIn(kBackEndManners),
                         MannerName);

}  // namespace
}  // namespace tk_test
