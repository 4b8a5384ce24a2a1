// Implements the modal boxes for Qt: the message box (caption, no icon, the
// text, one "&OK" button that is the default and that Escape and the close box
// press too), owned by the form's window, and the error box (caption, error
// icon, OK as the default, Cancel for Escape and the close box); either
// comes back at once when the window manager minimises it. Both are
// application-modal, as the core disables every form while either is up
// (form_peer.cpp); the core brings activation and focus back after either.

#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

#include "toolkit/qt/backend_parts.h"

namespace tk::qt {
namespace {

// Some window managers minimise a box whatever its frame offers, and its
// owner with it: nothing would be left on the screen to answer. The box is
// restored on the next turn of the loop, while Qt is no longer taking in the
// new state; the window manager brings the owner back with it.
class StaysShown final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QWidget*>(watched);
    if (box && event->type() == QEvent::WindowStateChange &&
        (box->windowState() & Qt::WindowMinimized)) {
      QMetaObject::invokeMethod(
          box, [box] { box->setWindowState(Qt::WindowNoState); }, Qt::QueuedConnection);
    }
    return false;
  }
};

// Plain text: a typed "<b>" is shown as typed, never as markup.
void Prepare(QMessageBox& box, const std::string& caption, const std::string& text) {
  // A caption and a close box; no minimise or maximise box.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  box.setWindowTitle(ToQString(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
  box.setWindowModality(Qt::ApplicationModal);
}

}  // namespace

void RunMessageBox(QWidget* owner, const std::string& caption, const std::string& text) {
  QMessageBox box(owner);
  StaysShown staysShown;
  box.installEventFilter(&staysShown);
  Prepare(box, caption, text);
  box.setIcon(QMessageBox::NoIcon);
  QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

ErrorChoice RunErrorBox(const std::string& caption, const std::string& text) {
  QMessageBox box;
  StaysShown staysShown;
  box.installEventFilter(&staysShown);
  Prepare(box, caption, text);
  box.setIcon(QMessageBox::Critical);
  // Named here: the platform theme would name standard buttons its own way.
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == ok ? ErrorChoice::Ok : ErrorChoice::Cancel;
}

}  // namespace tk::qt
