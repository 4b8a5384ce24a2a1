#pragma once

// One native widget standing for a windowed control, or for one item of a
// radio group. It watches the widget and reports the user's input on it to
// the core: the focus arriving, the keys of input.h, mouse presses and
// releases (where the control is clicked), clicks by a tool and edits of its
// text; and it keeps Qt's own reactions to them (clicks, toggles, focus
// moves) from happening.

#include <functional>

#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;

namespace tk {
class TWinControl;
}

namespace tk::qt {

class ControlWindow final : public QObject {
 public:
  enum class Clicks { Reported, Ignored };

  ControlWindow(QWidget& widget, TWinControl& control, int item, Clicks clicks);
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  // Gives the widget the focus the core asked for, which the core already
  // knows of: no report of it. For a keyboard `reason` Qt shows focus
  // rectangles.
  void Focus(Qt::FocusReason reason);

  // Sets the native text through `set`: the program's text, never reported
  // back as the user's edit.
  void SetText(const std::function<void()>& set);
  // The native text changed: the user typed it, or assistive technology set
  // it, which Qt does as a program would.
  void TextChanged(const QString& text);

  // Reports the button's clicks by a tool (assistive technology's press and
  // toggle actions) as input::ClickedByTool; `showCoreState` then
  // undoes what the native click changed on its own.
  void ReportClickedByTool(std::function<void()> showCoreState);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPress(const QKeyEvent& event);
  bool MousePress(const QMouseEvent& event);
  bool MouseMove(const QMouseEvent& event);
  bool MouseRelease(const QMouseEvent& event);
  void SetDown(bool down);

  QPointer<QWidget> widget_;
  TWinControl& control_;
  int item_;
  Clicks clicks_;
  bool givingFocus_ = false;
  bool settingText_ = false;
  bool pressed_ = false;
};

}  // namespace tk::qt
