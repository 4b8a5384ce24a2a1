// The two windows as the Qt back end builds them and what the back end does
// besides the calculation: the message and error boxes, "Stay on top", the
// formulae window, closing, the regional settings and the palette.
// Real Qt widgets on the offscreen platform, found by their names.

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <stdexcept>

#include "tests/qt/user_session.h"
#include "toolkit/core/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace pyrolune_test {
namespace {

// What the program is called: its executable's name without the extension.
QString ApplicationTitle() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The entry has the focus at first display; typing replaces its text.
void TypeIntoEntry(const QString& text) {
  auto* entry = Find<QLineEdit>("Form1", "Edit1");
  QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(entry, text);
}

// The window of a form, shown first through the core if it is not yet: a
// form's widgets are made at its first show.
QWidget* ShownFormWindow(const QString& formName) {
  for (tk::TForm* form : tk::Application.Forms()) {
    if (QString::fromStdString(form->Name()) == formName && !form->Visible()) {
      form->Show();
      if (!QTest::qWaitForWindowExposed(FormWindow(formName))) {
        return nullptr;
      }
    }
  }
  return FormWindow(formName);
}

// What a widget of the formulae window shows: its text (for a label), place,
// size, font and whether it is hidden.
QString Look(const QString& name) {
  QWidget* widget = FindWidget("Form2", name);
  if (!widget) {
    return "missing";
  }
  const auto* label = qobject_cast<QLabel*>(widget);
  QString look;
  QDebug(&look) << (label ? label->text() : QString()) << widget->geometry() << widget->font()
                << widget->isHidden();
  return look;
}

// Pixels of blue text, antialiased edges included, on a grey background.
int BluishPixels(const QImage& image, int fromX, int toX) {
  int count = 0;
  for (int x = fromX; x < toX; ++x) {
    for (int y = 0; y < image.height(); ++y) {
      count += qBlue(image.pixel(x, y)) - qRed(image.pixel(x, y)) > 64 ? 1 : 0;
    }
  }
  return count;
}

using Change = std::function<void()>;

}  // namespace
}  // namespace pyrolune_test

Q_DECLARE_METATYPE(pyrolune_test::Change)

namespace pyrolune_test {

class WindowsTest : public QObject {
  Q_OBJECT

 public:
  WindowsTest(int& argc, char** argv) : argc_(argc), argv_(argv) {}

 private slots:
  void init() {
    answerer_.SetAnswer(Answer::DefaultButtonByKey);
    QVERIFY(StartProgram(argc_, argv_));
  }
  void cleanup() { EndProgram(); }

  void windowFrames_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("calculator") << "Form1"
                                << "Pyrolune" << QPoint(311, 208) << QSize(345, 203);
    QTest::newRow("formulae") << "Form2"
                              << "Formulae" << QPoint(652, 224) << QSize(419, 275);
  }

  void windowFrames() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    QFETCH(QSize, clientSize);
    QWidget* window = ShownFormWindow(form);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->pos(), position);
    QCOMPARE(window->size(), clientSize);
    // Fixed size, a close box, no minimise or maximise box.
    QCOMPARE(window->minimumSize(), clientSize);
    QCOMPARE(window->maximumSize(), clientSize);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Ordinary windows: a dialog-type window would be transient, out of the
    // taskbar, and the calculator's window is the program's taskbar entry.
    QCOMPARE(window->windowType(), Qt::Window);
  }

  // Both windows carry the program's icon: the one 120-pixel image of the
  // checked-in PNG, pixel for pixel as a pixmap holds it, which the window
  // manager receives unscaled.
  void windowIcon_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("calculator") << "Form1";
    QTest::newRow("formulae") << "Form2";
  }

  void windowIcon() {
    QFETCH(QString, form);
    const QIcon icon = ShownFormWindow(form)->windowIcon();
    const QImage png(QStringLiteral(PYROLUNE_ICON_PNG), "PNG");
    QVERIFY(!png.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{png.size()});
    QCOMPARE(icon.pixmap(png.size()).toImage(), QPixmap::fromImage(png).toImage());
  }

  void firstDisplay() {
    QVERIFY(FormWindow("Form1")->isVisible());
    // The formulae window, never shown, has no widgets yet.
    QVERIFY(!FormWindow("Form2"));
    for (const QWidget* widget : QApplication::allWidgets()) {
      QVERIFY2(!widget->objectName().startsWith("Memo"), qPrintable(widget->objectName()));
    }
    QCOMPARE(QApplication::focusWidget(), FindWidget("Form1", "Edit1"));
    QVERIFY(!Find<QCheckBox>("Form1", "CheckBox1")->isChecked());
    QVERIFY(Find<QLabel>("Form1", "lblDegrees")->isHidden());
    QCOMPARE(Find<QLabel>("Form1", "lblTemperature")->text(), "0");
  }

  // Every windowed control exactly where the layout puts it, relative to
  // the client area; labels grow only where the platform's font needs it.
  void controlGeometry_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("mayGrow");
    const auto row = [](const char* form, const char* name, QRect bounds, bool mayGrow = false) {
      QTest::addRow("%s.%s", form, name) << form << name << bounds << mayGrow;
    };
    row("Form1", "Label1", {8, 24, 96, 15}, true);
    row("Form1", "Edit1", {213, 23, 64, 23});
    row("Form1", "Label2", {8, 102, 73, 15}, true);
    row("Form1", "lblTemperature", {162, 96, 101, 21});
    row("Form1", "Button1", {184, 159, 64, 25});
    row("Form1", "lblDegrees", {269, 102, 45, 15}, true);
    row("Form1", "CheckBox1", {8, 162, 80, 19});
    row("Form1", "RadioGroup1", {95, 48, 104, 105});
    row("Form1", "Button2", {100, 159, 75, 25});
    row("Form1", "RadioGroup2", {95, -16, 104, 80});
    row("Form1", "Panel1", {8, 64, 321, 2});
    row("Form1", "Label3", {232, 188, 102, 12}, true);
    // Items in one column filling the client area (2, 18, 100 x 85), six
    // pixels in from its sides, sharing its height evenly.
    row("Form1", "RadioGroup1.0", {8, 18, 88, 28});
    row("Form1", "RadioGroup1.1", {8, 46, 88, 28});
    row("Form1", "RadioGroup1.2", {8, 74, 88, 29});
    row("Form1", "RadioGroup2.0", {8, 18, 88, 30});
    row("Form1", "RadioGroup2.1", {8, 48, 88, 30});
    row("Form2", "Label1", {16, 16, 209, 15}, true);
    row("Form2", "Memo1", {16, 40, 384, 58});
    row("Form2", "Label2", {16, 144, 186, 15}, true);
    row("Form2", "Memo2", {16, 168, 384, 24});
    row("Form2", "Label3", {16, 208, 216, 15}, true);
    row("Form2", "Memo3", {16, 233, 384, 26});
    row("Form2", "Memo4", {16, 104, 384, 26});
  }

  void controlGeometry() {
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(bool, mayGrow);
    ShownFormWindow(form);
    QWidget* widget = FindWidget(form, name);
    QVERIFY(widget);
    if (mayGrow) {
      QCOMPARE(widget->pos(), bounds.topLeft());
      QVERIFY(widget->width() >= bounds.width());
      QVERIFY(widget->height() >= bounds.height());
    } else {
      QCOMPARE(widget->geometry(), bounds);
    }
  }

  void fontsAndColours() {
    auto* result = Find<QLabel>("Form1", "lblTemperature");
    QCOMPARE(result->font().pixelSize(), 19);
    QVERIFY(result->font().bold());
    QCOMPARE(result->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(Find<QLabel>("Form1", "Label3")->font().pixelSize(), 9);
    for (const char* bold : {"Label1", "Label2", "lblDegrees"}) {
      QVERIFY2(Find<QLabel>("Form1", bold)->font().bold(), bold);
      QCOMPARE(Find<QLabel>("Form1", bold)->font().family(), QApplication::font().family());
    }
    QVERIFY(!Find<QLineEdit>("Form1", "Edit1")->font().bold());
    QCOMPARE(Find<QLineEdit>("Form1", "Edit1")->alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
  }

  // A new theme reaches Qt as a new application palette: the result leaves
  // its blue, unreadable on a dark face, for the palette's own text colour at
  // once, and takes it back with the light theme.
  void paletteChangeRecoloursTheResultAtOnce() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    auto* result = Find<QLabel>("Form1", "lblTemperature");
    QApplication::setPalette(dark);
    const QColor inDark = result->palette().color(QPalette::WindowText);
    QApplication::setPalette(light);
    QCOMPARE(inDark, QColor(0xEE, 0xEE, 0xEE));
    QCOMPARE(result->palette().color(QPalette::WindowText), QColor(Qt::blue));
  }

  // Labels are painted on the form's surface: beneath every windowed
  // control, whatever their order in the layout.
  void labelsLieBeneathWindowedControls() {
    for (const char* form : {"Form1", "Form2"}) {
      bool windowedSeen = false;
      for (QObject* child : ShownFormWindow(form)->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) {
          continue;
        }
        const bool isLabel = qobject_cast<QLabel*>(widget) != nullptr;
        QVERIFY2(!(isLabel && windowedSeen), qPrintable(widget->objectName()));
        windowedSeen = windowedSeen || !isLabel;
      }
    }
    // The radio group covers the part of the result label it overlaps.
    QVERIFY(FindWidget("Form1", "RadioGroup1")->autoFillBackground());
  }

  // A result wider than the part of its box that the scale group leaves free
  // (x 199 to 263) is drawn whole, flush at 263, in the largest smaller size
  // of its font that fits there; the box stays.
  void resultTooWideShrinksIntoTheFreePart() {
    Form1->lblTemperature->SetCaption("8,888,888,888,888");
    auto* result = Find<QLabel>("Form1", "lblTemperature");
    constexpr int kFree = 263 - 199;
    const QFont font = result->font();
    QVERIFY(font.bold() && font.pixelSize() < 19);
    QVERIFY(QFontMetrics(font).size(Qt::TextSingleLine, result->text()).width() <= kFree);
    QFont larger = font;
    larger.setPixelSize(font.pixelSize() + 1);
    QVERIFY(QFontMetrics(larger).size(Qt::TextSingleLine, result->text()).width() > kFree);
    QCOMPARE(result->geometry(), QRect(162, 96, 101, 21));
    const QImage image = result->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(BluishPixels(image, image.width() - 12, image.width()) > 0);
    QCOMPARE(BluishPixels(image, 0, image.width() - kFree), 0);
  }

  void panelIsARaisedRule() {
    auto* panel = Find<QFrame>("Form1", "Panel1");
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 1);
  }

  void formulaeWindow() {
    ClickWidget(*FindWidget("Form1", "Button2"));
    QVERIFY(QTest::qWaitForWindowActive(FormWindow("Form2")));
    QCOMPARE(Find<QPlainTextEdit>("Form2", "Memo1")->toPlainText(),
             QString(60, ' ') + "28,980,000\n" + "Temperature (in Kelvin) = " + QString(33, '-') +
                 "\n" + QString(45, ' ') + "Peak wavelength (in Angstroms)");
    QCOMPARE(Find<QPlainTextEdit>("Form2", "Memo2")->toPlainText(),
             "Temperature (in Celsius) = Temperature (in Kelvin)  - 273.15");
    QCOMPARE(Find<QPlainTextEdit>("Form2", "Memo3")->toPlainText(),
             "Temperature (in Farenheight) = Temperature (in Kelvin)  x  9/5 - 459.67");
    QCOMPARE(Find<QPlainTextEdit>("Form2", "Memo4")->toPlainText(), "1 Nanometer = 10 Angstroms");
    for (const char* name : {"Memo1", "Memo2", "Memo3", "Memo4"}) {
      auto* memo = Find<QPlainTextEdit>("Form2", name);
      QCOMPARE(memo->isReadOnly(), QByteArray(name) != "Memo4");
      QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
      QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    QCOMPARE(Find<QLabel>("Form2", "Label3")->text(), "Conversion from Kelvin to Farenheight");
  }

  void typingIntoAReadOnlyMemoChangesNothing() {
    ClickWidget(*FindWidget("Form1", "Button2"));
    QVERIFY(QTest::qWaitForWindowActive(FormWindow("Form2")));
    auto* memo = Find<QPlainTextEdit>("Form2", "Memo2");
    ClickWidget(*memo);
    QTest::keyClicks(memo, "xyz");
    QCOMPARE(memo->toPlainText(), "Temperature (in Celsius) = Temperature (in Kelvin)  - 273.15");
    QCOMPARE(Form2->Memo2->Text(), "Temperature (in Celsius) = Temperature (in Kelvin)  - 273.15");
  }

  // Closing hides the window, which keeps what the user typed; Formulae
  // shows it again, one window however often it is pressed.
  void formulaeWindowKeepsItsTextWhenClosed() {
    ClickWidget(*FindWidget("Form1", "Button2"));
    QWidget* formulae = FormWindow("Form2");
    QVERIFY(QTest::qWaitForWindowActive(formulae));
    auto* memo = Find<QPlainTextEdit>("Form2", "Memo4");
    ClickWidget(*memo);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, " (typed)");
    QCOMPARE(Form2->Memo4->Text(), "1 Nanometer = 10 Angstroms (typed)");

    formulae->close();
    QTest::qWait(10);
    QVERIFY(!formulae->isVisible());
    QVERIFY(!Form2->Visible());
    QVERIFY(FormWindow("Form1")->isVisible());

    QVERIFY(ActivateAndWait(*FormWindow("Form1")));
    ClickWidget(*FindWidget("Form1", "Button2"));
    QVERIFY(QTest::qWaitForWindowActive(formulae));
    QVERIFY(ActivateAndWait(*FormWindow("Form1")));
    ClickWidget(*FindWidget("Form1", "Button2"));
    QVERIFY(QTest::qWaitForWindowActive(formulae));
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      shown += window->isVisible() && window->windowTitle() == "Formulae" ? 1 : 0;
    }
    QCOMPARE(shown, 1);
    QCOMPARE(memo->toPlainText(), "1 Nanometer = 10 Angstroms (typed)");
  }

  // The calculator remembers the entry as its focused control while the
  // formulae window is active: coming back straight to Calculate leaves the
  // entry, so its exit runs before the click.
  void focusComingBackToAnotherControlLeavesTheEntry() {
    TypeIntoEntry("5000");
    Form2->Show();
    QVERIFY(QTest::qWaitForWindowActive(FormWindow("Form2")));
    ClickWidget(*FindWidget("Form1", "Button1"));
    QVERIFY(Settle());
    QCOMPARE(Find<QLabel>("Form1", "lblTemperature")->text(), "5,796");
  }

  // Coming back to the entry itself runs nothing.
  void focusComingBackToTheEntryRunsNothing() {
    TypeIntoEntry("5000");
    Form2->Show();
    QVERIFY(QTest::qWaitForWindowActive(FormWindow("Form2")));
    QVERIFY(ActivateAndWait(*FormWindow("Form1")));
    ClickWidget(*FindWidget("Form1", "Edit1"));
    QVERIFY(Settle());
    QCOMPARE(QApplication::focusWidget(), FindWidget("Form1", "Edit1"));
    QCOMPARE(Find<QLabel>("Form1", "lblTemperature")->text(), "0");
  }

  // A click on the rule leaves the focus in the entry.
  void clickOnThePanelLeavesTheFocus() {
    TypeIntoEntry("5000");
    ClickWidget(*FindWidget("Form1", "Panel1"));
    QVERIFY(Settle());
    QCOMPARE(QApplication::focusWidget(), FindWidget("Form1", "Edit1"));
    QCOMPARE(Find<QLabel>("Form1", "lblTemperature")->text(), "0");
  }

  // The same native window, still shown where it was, goes into the
  // topmost band and out of it again.
  void stayOnTop() {
    QWidget* calculator = FormWindow("Form1");
    QWindow* native = calculator->windowHandle();
    const WId id = calculator->winId();
    const QPoint position = calculator->pos();
    auto* box = Find<QCheckBox>("Form1", "CheckBox1");

    ClickWidget(*box);
    QVERIFY(box->isChecked());
    QVERIFY(native->flags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(Form1->FormStyle(), tk::TFormStyle::fsSystemStayOnTop);
    QCOMPARE(calculator->windowHandle(), native);
    QCOMPARE(calculator->winId(), id);
    QVERIFY(calculator->isVisible());
    QCOMPARE(calculator->pos(), position);
    Form2->Show();
    QVERIFY(QTest::qWaitForWindowActive(FormWindow("Form2")));
    QVERIFY(!FormWindow("Form2")->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(ActivateAndWait(*calculator));

    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
    QVERIFY(!native->flags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(calculator->winId(), id);
    QVERIFY(calculator->isVisible());
  }

  // The formulae window waits for its first show and takes on what was set
  // before it.
  void formulaeWindowIsMadeAtItsFirstShow() {
    QVERIFY(!FormWindow("Form2"));
    Form2->SetFormStyle(tk::TFormStyle::fsSystemStayOnTop);
    QVERIFY(!FormWindow("Form2"));
    Form2->Show();
    QWidget* formulae = FormWindow("Form2");
    QVERIFY(QTest::qWaitForWindowActive(formulae));
    QVERIFY(formulae->windowHandle()->handle());
    QVERIFY(formulae->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(formulae->pos(), QPoint(652, 224));
  }

  // What the program changes in the formulae window before its first show
  // looks there as the same change made after it.
  void changesBeforeTheFirstShow_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("widget");
    QTest::newRow("a caption wider than its box") << Change([] {
      Form2->Label1->SetCaption("Temperature (in Kelvin) from the peak wavelength");
    }) << "Label1";
    QTest::newRow("a label hidden") << Change([] { Form2->Label2->SetVisible(false); }) << "Label2";
    QTest::newRow("a memo hidden") << Change([] { Form2->Memo3->SetVisible(false); }) << "Memo3";
  }

  void changesBeforeTheFirstShow() {
    QFETCH(Change, change);
    QFETCH(QString, widget);
    change();
    ShownFormWindow("Form2");
    const QString changedBefore = Look(widget);

    EndProgram();
    QVERIFY(StartProgram(argc_, argv_));
    ShownFormWindow("Form2");
    const QString unchanged = Look(widget);
    change();
    QCOMPARE(changedBefore, Look(widget));
    QVERIFY(changedBefore != unchanged);
  }

  // A screen reader presses and toggles through QAbstractButton::click(),
  // which the core must hear of like a click, with the native state its own.
  void assistiveClicksReachTheCore() {
    TypeIntoEntry("5000");
    auto* box = Find<QCheckBox>("Form1", "CheckBox1");
    box->click();
    QVERIFY(box->isChecked());
    QCOMPARE(Form1->FormStyle(), tk::TFormStyle::fsSystemStayOnTop);

    auto* celsius = Find<QRadioButton>("Form1", "RadioGroup1.1");
    celsius->click();
    QCOMPARE(Form1->RadioGroup1->ItemIndex(), 1);
    QCOMPARE(Find<QLabel>("Form1", "lblTemperature")->text(), "5,522");
    celsius->click();
    QVERIFY(celsius->isChecked());
    QVERIFY(!Find<QRadioButton>("Form1", "RadioGroup1.0")->isChecked());

    Find<QPushButton>("Form1", "Button2")->click();
    QVERIFY(FormWindow("Form2")->isVisible());
  }

  void messageBox() {
    answerer_.SetAnswer(Answer::Escape);
    TypeIntoEntry("-1");
    QTest::keyClick(FindWidget("Form1", "Edit1"), Qt::Key_Tab);
    QVERIFY(Settle());
    const QList<SeenBox> boxes = answerer_.TakeSeen();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ApplicationTitle());
    QCOMPARE(boxes[0].text, "Do not enter a negative number");
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].buttons, QStringList{"&OK"});
    QCOMPARE(boxes[0].defaultButton, "&OK");
    QCOMPARE(boxes[0].escapeButton, "&OK");
    QCOMPARE(boxes[0].owner, "Form1");
    QVERIFY(!boxes[0].anyShownFormEnabled);
    // Afterwards: every form enabled again, the calculator active, and the
    // focus where the Tab had put it.
    QVERIFY(Form1->Enabled());
    QCOMPARE(QApplication::activeWindow(), FormWindow("Form1"));
    QCOMPARE(QApplication::focusWidget(), FindWidget("Form1", "Button1"));
  }

  void messageBoxClosedByItsCloseBox() {
    answerer_.SetAnswer(Answer::CloseBox);
    TypeIntoEntry("abc");
    auto* entry = Find<QLineEdit>("Form1", "Edit1");
    QTest::keyClick(entry, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(Settle());
    QCOMPARE(answerer_.TakeSeen().size(), 1);
    QCOMPARE(entry->text(), "0");
    QCOMPARE(QApplication::focusWidget(), FindWidget("Form1", "RadioGroup2.0"));
  }

  // The box comes from the window the user is in, and activation and focus
  // go back there.
  void messageBoxFromTheFormulaeWindow() {
    ClickWidget(*FindWidget("Form1", "Button2"));
    QVERIFY(QTest::qWaitForWindowActive(FormWindow("Form2")));
    tk::ShowMessage("From the formulae window");
    QVERIFY(Settle());
    const QList<SeenBox> boxes = answerer_.TakeSeen();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].owner, "Form2");
    QCOMPARE(QApplication::activeWindow(), FormWindow("Form2"));
    QCOMPARE(QApplication::focusWidget()->window(), FormWindow("Form2"));
  }

  // An exception that escapes a handler: the error box, with the calculator
  // out of the topmost band while it is up. OK goes on.
  void errorBox() {
    ClickWidget(*FindWidget("Form1", "CheckBox1"));
    QVERIFY(FormWindow("Form1")->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    answerer_.SetAnswer(Answer::DefaultButtonByMouse);
    tk::Application.Guarded([] { throw std::runtime_error("Something broke"); });
    QVERIFY(Settle());
    const QList<SeenBox> boxes = answerer_.TakeSeen();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ApplicationTitle());
    QCOMPARE(boxes[0].text,
             "Something broke.\n\nPress OK to ignore and risk data corruption.\n"
             "Press Cancel to kill the program.");
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, (QStringList{"OK", "Cancel"}));
    QCOMPARE(boxes[0].defaultButton, "OK");
    QCOMPARE(boxes[0].escapeButton, "Cancel");
    QVERIFY(!boxes[0].mainStaysOnTop);
    QVERIFY(FormWindow("Form1")->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  }

  // Closing the calculator ends the event loop, even before it runs.
  void closingTheCalculatorEndsTheProgram() {
    FormWindow("Form1")->close();
    tk::Application.Run();
    QVERIFY(Form1 == nullptr);
    QVERIFY(Form2 == nullptr);
    QVERIFY(!FormWindow("Form1"));
  }

  // Qt's announcement of new regional settings makes the program read the
  // separator again: C.UTF-8, pinned for these tests, has none.
  void regionalSettingsChange() {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    TypeIntoEntry("5000");
    QTest::keyClick(FindWidget("Form1", "Edit1"), Qt::Key_Tab);
    QVERIFY(Settle());
    QCOMPARE(Find<QLabel>("Form1", "lblTemperature")->text(), "5796");
  }

 private:
  int& argc_;
  char** argv_;
  BoxAnswerer answerer_;
};

}  // namespace pyrolune_test

int main(int argc, char** argv) {
  return pyrolune_test::RunOffscreen<pyrolune_test::WindowsTest>(argc, argv);
}

#include "windows_test.moc"
