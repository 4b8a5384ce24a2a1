// The calculator window, driven like a user through the real Qt
// widgets on the offscreen platform: one row per scripted session, each step
// with the window as the user should see it afterwards, read from the
// widgets, and the message boxes the step brought up.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/qt/user_session.h"
#include "toolkit/core/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace pyrolune_test {
namespace {

// Widget names: each control's Name, radio items as "<group>.<index>".
const QString kEntry = "Edit1";
const QString kCalculate = "Button1";
const QString kFormulae = "Button2";
const QString kStayOnTop = "CheckBox1";
const QString kKelvin = "RadioGroup1.0";
const QString kCelsius = "RadioGroup1.1";
const QString kFahrenheit = "RadioGroup1.2";
const QString kAngstroms = "RadioGroup2.0";
const QString kNanometers = "RadioGroup2.1";

enum Scale { K = 0, C = 1, F = 2 };
enum Unit { A = 0, N = 1 };

const QString kNegative = "Do not enter a negative number";
QString NotWhole(const QString& text) {
  return text + " is not a valid whole number";
}

struct Action {
  enum class Kind { Type, Keys, Tab, ShiftTab, Click, Key, Away };
  Kind kind = Kind::Tab;
  QString argument;  // the text typed, or the widget clicked
  Qt::Key key = Qt::Key_unknown;
};

// Clicks into the entry, selects its text and types over it.
Action Type(const QString& text) {
  return {Action::Kind::Type, text};
}
// Types onto whatever has the focus, as it stands.
Action Keys(const QString& text) {
  return {Action::Kind::Keys, text};
}
Action Tab() {
  return {Action::Kind::Tab, {}};
}
// The user works in the formulae window, then activates the calculator again.
Action Away() {
  return {Action::Kind::Away, {}};
}
Action ShiftTab() {
  return {Action::Kind::ShiftTab, {}};
}
Action Click(const QString& widget) {
  return {Action::Kind::Click, widget};
}
// A key pressed on whatever has the focus.
Action Press(Qt::Key key) {
  return {Action::Kind::Key, {}, key};
}

QString Describe(const Action& action) {
  switch (action.kind) {
    case Action::Kind::Type:
      return "type \"" + action.argument + "\"";
    case Action::Kind::Keys:
      return "keys \"" + action.argument + "\"";
    case Action::Kind::Away:
      return "to the formulae window and back";
    case Action::Kind::Tab:
      return "Tab";
    case Action::Kind::ShiftTab:
      return "Shift+Tab";
    case Action::Kind::Click:
      return "click " + action.argument;
    case Action::Kind::Key:
      return "key " + QKeySequence(action.key).toString();
  }
  return {};
}

// The calculator window as the user sees it.
struct WindowState {
  QString entry;
  QString result;
  bool degrees = false;
  int scale = K;  // the item shown selected; -1 none, -2 more than one
  int unit = A;
  QString focus;  // the widget with the keyboard focus

  bool operator==(const WindowState&) const = default;
};

QByteArray Text(const WindowState& state) {
  return QStringLiteral("entry \"%1\", result \"%2\", degrees %3, scale %4, unit %5, focus %6")
      .arg(state.entry, state.result, state.degrees ? "shown" : "hidden")
      .arg(state.scale)
      .arg(state.unit)
      .arg(state.focus)
      .toUtf8();
}

// For QCOMPARE's message.
char* toString(const WindowState& state) {
  return qstrdup(Text(state).constData());
}

struct Step {
  Step() = default;
  Step(Action action_, WindowState after_, QStringList messages_ = {},
       Answer answer_ = Answer::DefaultButtonByKey)
      : action(std::move(action_)),
        after(std::move(after_)),
        messages(std::move(messages_)),
        answer(answer_) {}

  Action action;
  WindowState after;
  QStringList messages;  // the texts of the boxes shown meanwhile, in order
  // How the user dismisses them: by default with Enter, the mouse button
  // that went down on a control still held.
  Answer answer = Answer::DefaultButtonByKey;
};

using Script = QList<Step>;

const WindowState kFirstDisplay{"0", "0", false, K, A, kEntry};

int SelectedItem(const QString& group, int count) {
  int selected = -1;
  for (int item = 0; item < count; ++item) {
    auto* radio = Find<QRadioButton>("Form1", group + "." + QString::number(item));
    if (radio && radio->isChecked()) {
      selected = selected == -1 ? item : -2;
    }
  }
  return selected;
}

WindowState Observe() {
  WindowState state;
  state.entry = Find<QLineEdit>("Form1", kEntry)->text();
  state.result = Find<QLabel>("Form1", "lblTemperature")->text();
  state.degrees = !Find<QLabel>("Form1", "lblDegrees")->isHidden();
  state.scale = SelectedItem("RadioGroup1", 3);
  state.unit = SelectedItem("RadioGroup2", 2);
  QWidget* focused = QApplication::focusWidget();
  state.focus = focused ? focused->objectName() : "(nothing)";
  return state;
}

// The core's own view must agree with what the widgets show.
WindowState CoreView() {
  WindowState state;
  state.entry = QString::fromStdString(Form1->Edit1->Text());
  state.result = QString::fromStdString(Form1->lblTemperature->Caption());
  state.degrees = Form1->lblDegrees->Visible();
  state.scale = Form1->RadioGroup1->ItemIndex();
  state.unit = Form1->RadioGroup2->ItemIndex();
  return state;
}

QWidget& Focused() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) {
    qFatal("no widget has the focus");
  }
  return *focused;
}

void Perform(const Action& action) {
  switch (action.kind) {
    case Action::Kind::Type: {
      auto* entry = Find<QLineEdit>("Form1", kEntry);
      ClickWidget(*entry);
      QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(entry, action.argument);
      break;
    }
    case Action::Kind::Keys:
      QTest::keyClicks(&Focused(), action.argument);
      break;
    case Action::Kind::Tab:
      QTest::keyClick(&Focused(), Qt::Key_Tab);
      break;
    case Action::Kind::Away:
      Form2->Show();
      if (!ActivateAndWait(*FormWindow("Form2")) || !ActivateAndWait(*FormWindow("Form1"))) {
        qWarning("the windows did not take their turns");
      }
      break;
    case Action::Kind::ShiftTab:
      QTest::keyClick(&Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case Action::Kind::Click:
      ClickWidget(*FindWidget("Form1", action.argument));
      break;
    case Action::Kind::Key:
      QTest::keyClick(&Focused(), action.key);
      break;
  }
  if (!Settle()) {
    qWarning("no window became active after %s", qPrintable(Describe(action)));
  }
}

}  // namespace
}  // namespace pyrolune_test

Q_DECLARE_METATYPE(pyrolune_test::Script)

namespace pyrolune_test {

class CalculatorTest : public QObject {
  Q_OBJECT

 public:
  CalculatorTest(int& argc, char** argv) : argc_(argc), argv_(argv) {}

 private slots:
  void init() { QVERIFY(StartProgram(argc_, argv_)); }
  void cleanup() { EndProgram(); }

  void sessions_data() {
    QTest::addColumn<Script>("script");

    QTest::newRow("first display") << Script{};

    // The entry's "0" is selected at first display: typing replaces it.
    QTest::newRow("typing at first display replaces the 0")
        << Script{{Keys("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}}};

    QTest::newRow("abc at first display is refused as typed")
        << Script{{Keys("abc"), {"abc", "0", false, K, A, kEntry}},
                  {Tab(), {"0", "0", false, K, A, kCalculate}, {NotWhole("abc")}}};

    QTest::newRow("coming back to the window keeps the entry's selection") << Script{
        {Away(), {"0", "0", false, K, A, kEntry}}, {Keys("7"), {"7", "0", false, K, A, kEntry}}};

    QTest::newRow("5000 Calculate, then Celsius, then Nanometers")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Click(kCalculate), {"5000", "5,796", false, K, A, kCalculate}},
                  {Click(kCelsius), {"5000", "5,522", true, C, A, kCelsius}},
                  {Click(kNanometers), {"5000", "306", true, C, N, kNanometers}}};

    QTest::newRow("Tab out of the entry calculates")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}}};

    QTest::newRow("Shift+Tab out of the entry calculates")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {ShiftTab(), {"5000", "5,796", false, K, A, kAngstroms}}};

    QTest::newRow("Tab order: entry, Calculate, Stay on top, scale, Formulae, unit")
        << Script{{Tab(), {"0", "0", false, K, A, kCalculate}},
                  {Tab(), {"0", "0", false, K, A, kStayOnTop}},
                  {Tab(), {"0", "0", false, K, A, kKelvin}},
                  {Tab(), {"0", "0", false, K, A, kFormulae}},
                  {Tab(), {"0", "0", false, K, A, kAngstroms}},
                  {Tab(), {"0", "0", false, K, A, kEntry}},
                  {ShiftTab(), {"0", "0", false, K, A, kAngstroms}}};

    QTest::newRow("only the selected item is a tab stop")
        << Script{{Click(kFahrenheit), {"0", "0", false, F, A, kFahrenheit}},
                  {ShiftTab(), {"0", "0", false, F, A, kStayOnTop}},
                  {Tab(), {"0", "0", false, F, A, kFahrenheit}},
                  {Tab(), {"0", "0", false, F, A, kFormulae}}};

    QTest::newRow("entry 0 after a Celsius result leaves degrees beside 0")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Click(kCelsius), {"5000", "5,522", true, C, A, kCelsius}},
                  {Type("0"), {"0", "5,522", true, C, A, kEntry}},
                  {Click(kKelvin), {"0", "0", true, K, A, kKelvin}}};

    QTest::newRow("a temperature of 0 shows 0")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}},
                  {Type("28980001"), {"28980001", "5,796", false, K, A, kEntry}},
                  {Tab(), {"28980001", "0", false, K, A, kCalculate}}};

    QTest::newRow("a negative entry is refused and stays as typed")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}},
                  {Type("-5"), {"-5", "5,796", false, K, A, kEntry}},
                  {Tab(), {"-5", "5,796", false, K, A, kCalculate}, {kNegative}}};

    QTest::newRow("$80000000 is a negative number")
        << Script{{Type("$80000000"), {"$80000000", "0", false, K, A, kEntry}},
                  {Tab(), {"$80000000", "0", false, K, A, kCalculate}, {kNegative}}};

    QTest::newRow("one click on Calculate calculates twice: exit, then click") << Script{
        {Type("-5"), {"-5", "0", false, K, A, kEntry}},
        {Click(kCalculate), {"-5", "0", false, K, A, kCalculate}, {kNegative, kNegative}}};

    QTest::newRow("Space and Enter on Calculate calculate once each")
        << Script{{Type("-5"), {"-5", "0", false, K, A, kEntry}},
                  {Tab(), {"-5", "0", false, K, A, kCalculate}, {kNegative}},
                  {Press(Qt::Key_Space), {"-5", "0", false, K, A, kCalculate}, {kNegative}},
                  {Press(Qt::Key_Return), {"-5", "0", false, K, A, kCalculate}, {kNegative}}};

    // The release of the mouse button that went down on Calculate goes to the
    // box, so the press ends there and Calculate is not clicked.
    QTest::newRow("a box answered with the mouse takes the click that opened it")
        << Script{{Type("-5"), {"-5", "0", false, K, A, kEntry}},
                  {Click(kCalculate),
                   {"-5", "0", false, K, A, kCalculate},
                   {kNegative},
                   Answer::DefaultButtonByMouse}};

    QTest::newRow("clicking an unselected item: exit with the old, then the new selection")
        << Script{{Type("-5"), {"-5", "0", false, K, A, kEntry}},
                  {Click(kCelsius), {"-5", "0", false, C, A, kCelsius}, {kNegative, kNegative}}};

    QTest::newRow("clicking the selected item does not recalculate")
        << Script{{Type("-5"), {"-5", "0", false, K, A, kEntry}},
                  {Click(kKelvin), {"-5", "0", false, K, A, kKelvin}, {kNegative}},
                  {Click(kKelvin), {"-5", "0", false, K, A, kKelvin}}};

    QTest::newRow("Down on Farenheight selects Kelvin and recalculates")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Click(kFahrenheit), {"5000", "9,973", true, F, A, kFahrenheit}},
                  {Press(Qt::Key_Down), {"5000", "5,796", false, K, A, kKelvin}},
                  {Press(Qt::Key_Up), {"5000", "9,973", true, F, A, kFahrenheit}},
                  {Press(Qt::Key_Right), {"5000", "5,796", false, K, A, kKelvin}},
                  {Press(Qt::Key_Left), {"5000", "9,973", true, F, A, kFahrenheit}}};

    QTest::newRow("arrows on the unit group wrap too")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Click(kAngstroms), {"5000", "5,796", false, K, A, kAngstroms}},
                  {Press(Qt::Key_Up), {"5000", "579", false, K, N, kNanometers}},
                  {Press(Qt::Key_Down), {"5000", "5,796", false, K, A, kAngstroms}}};

    QTest::newRow("arrows on a button change nothing")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}},
                  {Press(Qt::Key_Down), {"5000", "5,796", false, K, A, kCalculate}},
                  {Press(Qt::Key_Right), {"5000", "5,796", false, K, A, kCalculate}}};

    QTest::newRow("abc after 5000 puts back 5000 with that calculation's selections")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Click(kCelsius), {"5000", "5,522", true, C, A, kCelsius}},
                  {Click(kNanometers), {"5000", "306", true, C, N, kNanometers}},
                  {Type("abc"), {"abc", "306", true, C, N, kEntry}},
                  {Tab(), {"5000", "306", true, C, N, kCalculate}, {NotWhole("abc")}}};

    QTest::newRow("putting the scale back runs the calculation, nested")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}},
                  {Type("0"), {"0", "5,796", false, K, A, kEntry}},
                  {Click(kCelsius), {"0", "0", false, C, A, kCelsius}},
                  {Type("abc"), {"abc", "0", false, C, A, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}, {NotWhole("abc")}}};

    QTest::newRow("putting the unit back runs the calculation, nested")
        << Script{{Type("5000"), {"5000", "0", false, K, A, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}},
                  {Type("0"), {"0", "5,796", false, K, A, kEntry}},
                  {Click(kNanometers), {"0", "0", false, K, N, kNanometers}},
                  {Type("abc"), {"abc", "0", false, K, N, kEntry}},
                  {Tab(), {"5000", "5,796", false, K, A, kCalculate}, {NotWhole("abc")}}};

    QTest::newRow("before any accepted entry, a rejection puts back 0, Kelvin, Angstroms")
        << Script{{Click(kCelsius), {"0", "0", false, C, A, kCelsius}},
                  {Type("abc"), {"abc", "0", false, C, A, kEntry}},
                  {Tab(), {"0", "0", false, K, A, kCalculate}, {NotWhole("abc")}}};

    QTest::newRow("blanks before 12 are accepted, put back as 12")
        << Script{{Type("  12"), {"  12", "0", false, K, A, kEntry}},
                  {Tab(), {"  12", "2,415,000", false, K, A, kCalculate}},
                  {Type("abc"), {"abc", "2,415,000", false, K, A, kEntry}},
                  {Tab(), {"12", "2,415,000", false, K, A, kCalculate}, {NotWhole("abc")}}};

    QTest::newRow("a plus sign before 12 is accepted, put back as 12") << Script{
        {Type("+12"), {"+12", "0", false, K, A, kEntry}},
        {Tab(), {"+12", "2,415,000", false, K, A, kCalculate}},
        {Type("x"), {"x", "2,415,000", false, K, A, kEntry}},
        {Click(kCalculate), {"12", "2,415,000", false, K, A, kCalculate}, {NotWhole("x")}}};

    QTest::newRow("a rejected text is quoted exactly as typed, as plain text")
        << Script{{Type(" <b>1</b> "), {" <b>1</b> ", "0", false, K, A, kEntry}},
                  {Tab(), {"0", "0", false, K, A, kCalculate}, {NotWhole(" <b>1</b> ")}}};

    QTest::newRow("the check box calculates nothing")
        << Script{{Type("-5"), {"-5", "0", false, K, A, kEntry}},
                  {Click(kStayOnTop), {"-5", "0", false, K, A, kStayOnTop}, {kNegative}},
                  {Click(kStayOnTop), {"-5", "0", false, K, A, kStayOnTop}},
                  {Press(Qt::Key_Space), {"-5", "0", false, K, A, kStayOnTop}}};
  }

  void sessions() {
    QFETCH(Script, script);
    QCOMPARE(Observe(), kFirstDisplay);
    for (qsizetype index = 0; index < script.size(); ++index) {
      const Step& step = script[index];
      const QByteArray where =
          QStringLiteral("step %1 (%2)").arg(index + 1).arg(Describe(step.action)).toUtf8();
      answerer_.SetAnswer(step.answer);
      Perform(step.action);
      const QList<SeenBox> boxes = answerer_.TakeSeen();
      QStringList messages;
      for (const SeenBox& box : boxes) {
        messages << box.text;
      }
      QVERIFY2(messages == step.messages,
               (where + ": messages " + messages.join(" | ").toUtf8()).constData());
      const WindowState seen = Observe();
      QVERIFY2(seen == step.after,
               (where + ": " + Text(seen) + "\n   expected " + Text(step.after)).constData());
      WindowState core = CoreView();
      core.focus = seen.focus;
      QVERIFY2(core == seen, (where + ": the core holds " + Text(core)).constData());
    }
  }

 private:
  int& argc_;
  char** argv_;
  BoxAnswerer answerer_;
};

}  // namespace pyrolune_test

int main(int argc, char** argv) {
  return pyrolune_test::RunOffscreen<pyrolune_test::CalculatorTest>(argc, argv);
}

#include "calculator_test.moc"
