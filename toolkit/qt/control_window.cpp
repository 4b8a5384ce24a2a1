// Implements ControlWindow: the event filter that turns a native widget's
// focus, key, mouse and text events into the facts of input.h. The native
// widgets keep their look (pressed, focused) but never act on their own:
// the core decides what a press and release mean. Entries and memos keep
// their mouse for selecting text.

#include "toolkit/qt/control_window.h"

#include <optional>
#include <utility>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "toolkit/core/controls.h"
#include "toolkit/input.h"
#include "toolkit/qt/backend_parts.h"

namespace tk::qt {
namespace {

std::optional<Key> KeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::Tab;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

// Keys with which a native button, check box or radio item would act by
// itself (click, toggle, select, or move the focus to a sibling).
bool ButtonActsOn(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return true;
    default:
      return false;
  }
}

}  // namespace

ControlWindow::ControlWindow(QWidget& widget, TWinControl& control, int item, Clicks clicks)
    : widget_(&widget), control_(control), item_(item), clicks_(clicks) {
  widget.installEventFilter(this);
}

void ControlWindow::Focus(Qt::FocusReason reason) {
  if (!widget_) {
    return;
  }
  const QScopedValueRollback giving(givingFocus_, true);
  widget_->setFocus(reason);
}

void ControlWindow::SetText(const std::function<void()>& set) {
  const QScopedValueRollback setting(settingText_, true);
  set();
}

void ControlWindow::TextChanged(const QString& text) {
  if (!settingText_) {
    input::TextEdited(control_, ToUtf8(text));
  }
}

// With the mouse, keys and mnemonics filtered out, `clicked` comes only from
// QAbstractButton::click(), which assistive technology uses.
void ControlWindow::ReportClickedByTool(std::function<void()> showCoreState) {
  auto* button = qobject_cast<QAbstractButton*>(widget_.data());
  if (!button) {
    return;
  }
  QObject::connect(button, &QAbstractButton::clicked, this,
                   [this, showCoreState = std::move(showCoreState)] {
                     input::ClickedByTool(control_, item_);
                     showCoreState();
                   });
}

bool ControlWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) {
    return false;
  }
  const bool clickable = clicks_ == Clicks::Reported;
  switch (event->type()) {
    case QEvent::FocusIn:
      if (!givingFocus_) {
        input::FocusEntered(control_, item_);
      }
      return false;
    case QEvent::KeyPress:
      return KeyPress(static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease:
      return clickable && ButtonActsOn(static_cast<QKeyEvent&>(*event).key());
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return clickable && MousePress(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
      return clickable && MouseMove(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
      return clickable && MouseRelease(static_cast<QMouseEvent&>(*event));
    case QEvent::Shortcut:
      // A mnemonic in a caption would click or toggle natively.
      return clickable;
    default:
      return false;
  }
}

bool ControlWindow::KeyPress(const QKeyEvent& event) {
  const std::optional<Key> key = KeyOf(event.key());
  if (!key) {
    return false;
  }
  const Qt::KeyboardModifiers qtModifiers = event.modifiers();
  const KeyModifiers modifiers{
      (qtModifiers & Qt::ShiftModifier) != 0 || event.key() == Qt::Key_Backtab,
      (qtModifiers & Qt::ControlModifier) != 0, (qtModifiers & Qt::AltModifier) != 0};
  const bool used = input::KeyPressed(control_, *key, modifiers);
  return used || (clicks_ == Clicks::Reported && ButtonActsOn(event.key()));
}

// Qt has already given the focus, and the core has heard of it, by the time
// the press arrives here.
bool ControlWindow::MousePress(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) {
    return false;
  }
  // The handler may close the form: its peers, and this, go with the widget.
  const QPointer<QWidget> guard = widget_;
  const bool goesOn = input::MousePressed(control_, item_);
  if (!guard || !goesOn) {
    return true;
  }
  pressed_ = true;
  SetDown(true);
  return true;
}

bool ControlWindow::MouseMove(const QMouseEvent& event) {
  if (pressed_) {
    SetDown(widget_->rect().contains(event.position().toPoint()));
  }
  return true;
}

bool ControlWindow::MouseRelease(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) {
    return false;
  }
  if (!pressed_) {
    return true;
  }
  pressed_ = false;
  SetDown(false);
  const bool over = widget_->rect().contains(event.position().toPoint());
  input::MouseReleased(control_, item_, over);
  return true;
}

void ControlWindow::SetDown(bool down) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) {
    button->setDown(down);
  }
}

}  // namespace tk::qt
