// What the calculator announces to assistive technology (Qt 6.8 on): a new
// result, once, as the text the result label shows; nothing for a result
// that did not change or an entry that was refused. One row per session.

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "tests/qt/user_session.h"

namespace pyrolune_test {
namespace {

// Each announcement heard: the accessible name of its source and its text.
QStringList heard;

// Installed as the process-wide accessibility update handler, a plain function pointer that can
// carry no state, so it collects into the global list. Events of other types go unrecorded; an
// announcement that is not polite fails the running row and returns before it is added.
void Hear(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Announcement) {
    const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
    QVERIFY(announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite);
    heard << event->accessibleInterface()->text(QAccessible::Name) + ": " + announcement->message();
  }
}

using Step = std::function<void()>;

// The widget is looked up when the step runs, not when the row is built: sessions_data() runs
// before init() has started the program, so there is no window yet. The text is captured by value
// because the step outlives this call.
Step Type(const QString& text) {
  return [text] {
    auto* entry = Find<QLineEdit>("Form1", "Edit1");
    ClickWidget(*entry);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, text);
  };
}
Step Choose(const QString& item) {
  return [item] { ClickWidget(*FindWidget("Form1", item)); };
}
Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [key, modifiers] { QTest::keyClick(QApplication::focusWidget(), key, modifiers); };
}

}  // namespace
}  // namespace pyrolune_test

Q_DECLARE_METATYPE(QList<pyrolune_test::Step>)

namespace pyrolune_test {

class AnnouncementTest : public QObject {
  Q_OBJECT

 public:
  AnnouncementTest(int& argc, char** argv) : argc_(argc), argv_(argv) {}

 private slots:
  void init() {
    QVERIFY(StartProgram(argc_, argv_));
    // Cleared after the start and before the handler goes in, so a row counts just what its own
    // steps announce.
    heard.clear();
    QAccessible::installUpdateHandler(&Hear);
  }
  void cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    EndProgram();
  }

  void sessions_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("announced");
    const Step tab = Key(Qt::Key_Tab);
    const Step backTab = Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::newRow("a new result") << QList<Step>{Type("5000"), tab}
                                  << QStringList{"Temperature: 5,796"};
    // Each Tab out of the entry calculates 5,796 again, also after 5000 is typed anew, yet one
    // announcement is expected.
    QTest::newRow("the same result again")
        << QList<Step>{Type("5000"), tab, backTab, tab, backTab, Type("5000"), tab}
        << QStringList{"Temperature: 5,796"};
    QTest::newRow("each new result") << QList<Step>{Type("5000"), tab, backTab, Type("2898"), tab}
                                     << QStringList{"Temperature: 5,796", "Temperature: 10,000"};
    // 5796 - 273.15 = 5522.85, shown without its fraction.
    QTest::newRow("another scale") << QList<Step>{Type("5000"), tab, Choose("RadioGroup1.1")}
                                   << QStringList{"Temperature: 5,796", "Temperature: 5,522"};
    QTest::newRow("a refused entry") << QList<Step>{Type("-5"), tab} << QStringList{};
    QTest::newRow("a refused entry after a result")
        << QList<Step>{Type("5000"), tab, backTab, Type("x"), tab}
        << QStringList{"Temperature: 5,796"};
  }

  void sessions() {
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, announced);
    for (const Step& step : steps) {
      step();
      // Waits until a box opened by the step has been answered and a window is active, so the next
      // key finds a focus widget.
      QVERIFY(Settle());
    }
    QCOMPARE(heard, announced);
  }

 private:
  int& argc_;
  char** argv_;
  // Dismisses the boxes of the refused entries, which would otherwise keep their modal loop
  // running and the step from returning.
  BoxAnswerer answerer_;
};

}  // namespace pyrolune_test

int main(int argc, char** argv) {
  return pyrolune_test::RunOffscreen<pyrolune_test::AnnouncementTest>(argc, argv);
}

#include "announcement_test.moc"
