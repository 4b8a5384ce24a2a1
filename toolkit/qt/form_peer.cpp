// Implements FormPeer for Qt: the form's top-level window at its designed
// place and client size, fixed, with a close box only; reports activation and
// close requests and what the window manager did to its state; shows,
// hides, raises, re-activates and restores it; keeps it above other windows
// on request; keeps every form but the main one off the taskbar.

#include "toolkit/qt/form_peer.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QWindow>

#include "toolkit/core/form.h"
#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/backend_parts.h"
#include "toolkit/qt/control_peers.h"

namespace tk::qt {
namespace {

WindowState WindowStateOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) {
    return WindowState::Minimized;
  }
  if (states & Qt::WindowFullScreen) {
    return WindowState::FullScreen;
  }
  return states & Qt::WindowMaximized ? WindowState::Maximized : WindowState::Normal;
}

// The window is made at the first show, when the core asks for the
// controls' widgets, from the form as it is then.
class QtFormPeer final : public FormPeer {
 public:
  explicit QtFormPeer(TForm& form) : form_(form) {}

  // Null until the first show.
  FormWindow* Window() const { return window_.get(); }

  std::unique_ptr<ControlPeer> CreateControl(TControl& control) override {
    Realize();
    return CreateControlPeer(control, *window_);
  }

  void Show() override {
    Realize();
    window_->show();
    window_->raise();
    window_->activateWindow();
  }

  void Hide() override {
    if (window_) {
      window_->hide();
    }
  }

  // The core disables every shown form while either modal box is up; Qt shows
  // that by the boxes' application modality (message_box.cpp), which keeps
  // the user's input from every window meanwhile, and the core drops what
  // still arrives. QWidget::setEnabled would grey the controls and move the
  // focus.
  void SetEnabled(bool) override {}

  void SetStayOnTop(bool stayOnTop) override {
    stayOnTop_ = stayOnTop;
    // The flag on the QWindow keeps the same native window, mapped where it
    // is: on X11 the window manager is asked to add or remove
    // _NET_WM_STATE_ABOVE. QWidget::setWindowFlag would hide the window and
    // create a new one.
    if (window_) {
      window_->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    }
  }

  void Activate() override {
    if (window_ && window_->isVisible()) {
      window_->activateWindow();
    }
  }

  // Qt maps a minimised window again, and asks the window manager to drop
  // the maximised and full-screen states.
  void Restore() override {
    if (window_) {
      window_->setWindowState(Qt::WindowNoState);
    }
  }

 private:
  void Realize() {
    if (window_) {
      return;
    }
    window_ = std::make_unique<FormWindow>(form_);
    if (stayOnTop_) {
      // Before the native window exists, the flag is part of how it is made.
      window_->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
  }

  TForm& form_;
  bool stayOnTop_ = false;
  std::unique_ptr<FormWindow> window_;
};

}  // namespace

FormWindow::FormWindow(TForm& form) : form_(form) {
  InstallAccessibleAccounts();
  // A fixed frame with a caption and a close box, no minimise or maximise box.
  // Both border styles are ordinary windows: a dialog-type window would be
  // transient, and taskbars leave transient windows out.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setObjectName(ToQString(form.Name()));
  setWindowTitle(ToQString(form.Caption()));
  const TRect& bounds = form.Bounds();
  setFixedSize(bounds.Width, bounds.Height);
  // move() places the frame; the client area follows from the frame.
  move(bounds.Left, bounds.Top);
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    input::FormActivated(form_);
  }
  return QWidget::event(event);
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    // On the next turn of the loop: Qt is still taking in the new state, and
    // a change made now would be lost.
    QMetaObject::invokeMethod(
        this, [this] { input::WindowStateChanged(form_, WindowStateOf(windowState())); },
        Qt::QueuedConnection);
  }
  QWidget::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The core decides whether the window hides or the program ends.
  event->ignore();
  input::CloseRequested(form_);
}

void FormWindow::showEvent(QShowEvent* event) {
  // The window manager drops the state at every unmap, so it is written
  // before each map; Qt merges its own states with it when it maps.
  if (!event->spontaneous() && !form_.OnTaskbar()) {
    SkipTaskbarBeforeMap(*this);
  }
  QWidget::showEvent(event);
}

bool FormWindow::focusNextPrevChild(bool) {
  return true;
}

std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) {
  return std::make_unique<QtFormPeer>(form);
}

FormWindow* WindowOf(const TForm* form) {
  auto* peer = form ? dynamic_cast<QtFormPeer*>(form->Peer()) : nullptr;
  return peer ? peer->Window() : nullptr;
}

}  // namespace tk::qt
