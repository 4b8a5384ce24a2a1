#pragma once

// A user at the keyboard and mouse of the running program: finds the real Qt
// widgets of the back end by name, types, tabs, clicks, and answers the
// message boxes the program shows, recording what each box showed.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace pyrolune_test {

// What a message or error box showed when it came up.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString defaultButton;
  QString escapeButton;
  QString owner;                    // objectName of the window that owns the box, "" for none
  bool anyShownFormEnabled = true;  // whether a shown form took input meanwhile
  bool mainStaysOnTop = false;      // whether the calculator was in the topmost band
};

// How the user dismisses a box.
enum class Answer { DefaultButtonByKey, DefaultButtonByMouse, Escape, CloseBox };

// Answers every modal box as it appears, from inside its event loop.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer();
  void SetAnswer(Answer answer) { answer_ = answer; }
  // The boxes seen since the last call.
  QList<SeenBox> TakeSeen();

 private:
  void Poll();

  QTimer timer_;
  Answer answer_ = Answer::DefaultButtonByKey;
  QPointer<QMessageBox> answered_;
  QList<SeenBox> seen_;
};

// The top-level window of a form, by the form's name ("Form1").
QWidget* FormWindow(const QString& formName);
// A widget of a form by its objectName; null when missing.
QWidget* FindWidget(const QString& formName, const QString& widgetName);
template <class Widget>
Widget* Find(const QString& formName, const QString& widgetName) {
  return qobject_cast<Widget*>(FindWidget(formName, widgetName));
}

// Lets queued events (activation, focus, painting) happen until no modal box
// is up and some window is active; false if that never came.
bool Settle();

// Activates a top-level window; false if it never became active.
bool ActivateAndWait(QWidget& window);

// Mouse press and release, as a click: on a radio item over its indicator,
// elsewhere at the middle.
void ClickWidget(QWidget& widget);

// The start of every test: the program as main() starts it, on the offscreen
// platform, with a comma as the thousands separator; Form1 shown and active.
bool StartProgram(int& argc, char** argv);
// The end: every window and the back end destroyed.
void EndProgram();

// A test program's main: the offscreen platform and the pinned locale are
// also set by CTest, and here too so that it runs the same by hand.
template <class Test>
int RunOffscreen(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  QApplication application(argc, argv);
  Test test(argc, argv);
  return QTest::qExec(&test, argc, argv);
}

}  // namespace pyrolune_test
