// Implements RestCaretWhenIdle: the entry's blinking caret is the only thing
// that would wake an idle program, so it stops blinking ten seconds after the
// user's last key or click and blinks again at the next one.

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "toolkit/qt/backend_parts.h"

namespace tk::qt {
namespace {

constexpr int kIdleMilliseconds = 10'000;

class CaretRest final : public QObject {
 public:
  explicit CaretRest(QObject* parent)
      : QObject(parent), flashTime_(QApplication::cursorFlashTime()) {
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMilliseconds);
    QObject::connect(&idle_, &QTimer::timeout, [] { QApplication::setCursorFlashTime(0); });
    idle_.start();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
      if (QApplication::cursorFlashTime() != flashTime_) {
        QApplication::setCursorFlashTime(flashTime_);
      }
      idle_.start();
    }
    return false;
  }

 private:
  int flashTime_;
  QTimer idle_;
};

}  // namespace

void RestCaretWhenIdle() {
  auto* rest = new CaretRest(qApp);  // owned by the application object
  qApp->installEventFilter(rest);
}

}  // namespace tk::qt
