// Implements ControlPeer for Qt, one class per kind of control:
//   TLabel      QLabel lying on the form's surface, beneath windowed controls
//   TEdit       QLineEdit; reports the user's edits
//   TButton     QPushButton that never clicks by itself
//   TCheckBox   QCheckBox that never toggles by itself; caption left of the
//               square for taLeftJustify
//   TRadioGroup a framed, opaque QWidget with one QRadioButton per item, none
//               of which ever selects itself
//   TPanel      QFrame with the panel's bevel
//   TMemo       QPlainTextEdit: word wrap, no scroll bars, read-only on request
// Every windowed peer reports focus, mouse presses and releases (buttons, the
// check box, radio items, the panel; entries and memos keep their mouse for
// selecting text) and the keys of input.h to the core, and keeps Qt's own
// reactions to them (clicks, toggles, focus moves) from happening.
// Every peer carries its control's accessible name; a named label offers its
// text as its description, since the name no longer holds it.

#include "toolkit/qt/control_peers.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextDocument>

#include "toolkit/controls.h"
#include "toolkit/input.h"
#include "toolkit/qt/backend_parts.h"
#include "toolkit/qt/form_peer.h"

namespace tk::qt {
namespace {

// Set while the core handles a navigation key, so that the focus it gives
// meanwhile counts as keyboard focus: Qt then shows focus rectangles, and an
// entry selects its text as AutoSelect asks.
Qt::FocusReason keyboardFocusReason = Qt::OtherFocusReason;

QColor ColorOf(TColor color) {
  const auto value = static_cast<unsigned>(color);
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

// The platform's default font with the control's own height and style.
QFont FontOf(const TFont& font) {
  QFont qfont = QApplication::font();
  if (font.Height != 0) {
    qfont.setPixelSize(std::abs(font.Height));
  }
  if (font.Bold) {
    qfont.setBold(true);
  }
  return qfont;
}

// Name, geometry, font, text colour and visibility, as the control has them.
void ApplyLook(QWidget& widget, const TControl& control, QPalette::ColorRole textRole) {
  widget.setObjectName(ToQString(control.Name()));
  const TRect& bounds = control.Bounds();
  widget.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  if (control.Font() != TFont{}) {
    widget.setFont(FontOf(control.Font()));
  }
  if (control.Font().Color != TColor::clDefault) {
    QPalette palette = widget.palette();
    palette.setColor(textRole, ColorOf(control.Font().Color));
    widget.setPalette(palette);
  }
  widget.setVisible(control.Visible());
  if (!control.AccessibleName().empty()) {
    widget.setAccessibleName(ToQString(control.AccessibleName()));
  }
}

Qt::Alignment HorizontalAlignmentOf(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return Qt::AlignRight;
    case TAlignment::taCenter:
      return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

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

// Owns the control's widget (a child of the form's window) for as long as the
// core keeps the peer.
class WidgetPeer : public QObject, public ControlPeer {
 public:
  ~WidgetPeer() override {
    if (widget_) {
      // Nothing the widget does while it goes may reach a peer half gone.
      widget_->disconnect(this);
      delete widget_.data();
    }
  }

  void SetText(const std::string&) override {}
  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  void Focus(int) override {}
  void SetChecked(bool) override {}
  void SetItemIndex(int) override {}

 protected:
  WidgetPeer(FormWindow& window, QWidget* widget) : window_(window), widget_(widget) {}

  FormWindow& window_;
  QPointer<QWidget> widget_;
};

// Painted on the form's surface: a transparent QLabel below every sibling,
// which the mouse passes through.
class LabelPeer final : public WidgetPeer {
 public:
  LabelPeer(TLabel& label, FormWindow& window)
      : WidgetPeer(window, new QLabel(&window)), label_(label) {
    QLabel& widget = Label();
    widget.setTextFormat(Qt::PlainText);
    widget.setWordWrap(false);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    // Text at the top of the box, on one line; with right alignment a text
    // wider than the box keeps its right end and loses its start.
    widget.setAlignment(HorizontalAlignmentOf(label.Alignment()) | Qt::AlignTop);
    ApplyLook(widget, label, QPalette::WindowText);
    ShowText(ToQString(label.Caption()));
    widget.lower();
  }

  void SetText(const std::string& utf8) override { ShowText(ToQString(utf8)); }

 private:
  QLabel& Label() const { return static_cast<QLabel&>(*widget_); }

  void ShowText(const QString& text) {
    Label().setText(text);
    // A label's text is its accessible name until it is given a name: a
    // result named "Temperature" then tells its value as its description.
    if (!label_.AccessibleName().empty()) {
      Label().setAccessibleDescription(text);
    }
    FitText();
  }

  // An AutoSize label grows to hold its text where the platform's font is
  // wider than the layout's; it never shrinks below its designed box.
  void FitText() {
    if (!label_.AutoSize()) {
      return;
    }
    const TRect& bounds = label_.Bounds();
    const QSize needed = Label().sizeHint();
    Label().resize(std::max(bounds.Width, needed.width()),
                   std::max(bounds.Height, needed.height()));
  }

  TLabel& label_;
};

// A control that can hold the focus. Reports what the user does to it and
// lets through only what the native widget may do on its own: typing and
// selecting text.
class WindowedPeer : public WidgetPeer {
 public:
  void Focus(int item) override {
    QWidget* target = FocusTarget(item);
    if (!target) {
      return;
    }
    // The core asked for it and already knows: no report of this focus-in.
    givingFocus_ = true;
    target->setFocus(FocusReasonFor(target));
    givingFocus_ = false;
  }

 protected:
  WindowedPeer(TWinControl& control, FormWindow& window, QWidget* widget, bool clickable)
      : WidgetPeer(window, widget), control_(control), clickable_(clickable) {}

  // Watches the widget, or one item of a group.
  void Watch(QWidget& widget) {
    widget.installEventFilter(this);
    watched_.push_back(&widget);
  }

  // Reports the native text unless the core set it: the user typed it, or
  // assistive technology set it, which Qt does as a program would.
  void ReportText(const QString& text) {
    if (!settingText_) {
      Tell([&] { input::TextEdited(control_, ToUtf8(text)); });
    }
  }

  // With the mouse, keys and mnemonics filtered out, `clicked` comes only
  // from QAbstractButton::click(), which assistive technology uses for its
  // press and toggle actions: reported as the user's press and release, then
  // the button shows what the core made of it.
  void ReportAssistedClicks(QAbstractButton& button, int item) {
    QObject::connect(&button, &QAbstractButton::clicked, this, [this, item] {
      Tell([&] { input::MousePressed(control_, item); });
      Tell([&] { input::MouseReleased(control_, item, true); });
      ShowCoreState();
    });
  }
  // Undoes what a native click changed on its own.
  virtual void ShowCoreState() {}

  // The item a watched widget stands for; -1 for the control as a whole.
  virtual int ItemOf(const QObject* watched) const {
    (void)watched;
    return -1;
  }
  virtual QWidget* FocusTarget(int item) const {
    (void)item;
    return widget_.data();
  }
  // Whether the mouse clicks it (and Qt must not).
  virtual bool Clickable(int item) const {
    (void)item;
    return clickable_;
  }
  virtual Qt::FocusReason FocusReasonFor(QWidget* target) const {
    (void)target;
    return keyboardFocusReason;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsWatched(watched)) {
      return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const int item = ItemOf(watched);
    switch (event->type()) {
      case QEvent::FocusIn:
        if (!givingFocus_) {
          Tell([&] { input::FocusEntered(control_, item); });
        }
        return false;
      case QEvent::KeyPress:
        return window_.TakesInput() ? KeyPress(static_cast<QKeyEvent&>(*event)) : true;
      case QEvent::KeyRelease:
        return !window_.TakesInput() ||
               (clickable_ && ButtonActsOn(static_cast<QKeyEvent&>(*event).key()));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return Clickable(item) && MousePress(*widget, item, static_cast<QMouseEvent&>(*event));
      case QEvent::MouseMove:
        return Clickable(item) && MouseMove(*widget, static_cast<QMouseEvent&>(*event));
      case QEvent::MouseButtonRelease:
        return Clickable(item) && MouseRelease(*widget, item, static_cast<QMouseEvent&>(*event));
      case QEvent::Shortcut:
        // A mnemonic in a caption would click or toggle natively.
        return clickable_;
      default:
        return false;
    }
  }

  TWinControl& control_;
  // Set while the native text takes the core's.
  bool settingText_ = false;

 private:
  bool IsWatched(const QObject* object) const {
    for (const QWidget* widget : watched_) {
      if (widget == object) {
        return true;
      }
    }
    return false;
  }

  bool KeyPress(const QKeyEvent& event) {
    const std::optional<Key> key = KeyOf(event.key());
    if (!key) {
      return false;
    }
    const Qt::KeyboardModifiers qtModifiers = event.modifiers();
    const KeyModifiers modifiers{
        (qtModifiers & Qt::ShiftModifier) != 0 || event.key() == Qt::Key_Backtab,
        (qtModifiers & Qt::ControlModifier) != 0, (qtModifiers & Qt::AltModifier) != 0};
    bool used = false;
    // Restored, not reset: a modal box opened meanwhile has keys of its own.
    const Qt::FocusReason outerReason = keyboardFocusReason;
    keyboardFocusReason =
        modifiers.shift && *key == Key::Tab ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    Tell([&] { used = input::KeyPressed(control_, *key, modifiers); });
    keyboardFocusReason = outerReason;
    return used || (clickable_ && ButtonActsOn(event.key()));
  }

  // Qt has already given the focus, and the core has heard of it, by the
  // time the press arrives here.
  bool MousePress(QWidget& widget, int item, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
      return false;
    }
    if (!window_.TakesInput()) {
      return true;
    }
    QPointer<QWidget> guard(&widget);
    Tell([&] { input::MousePressed(control_, item); });
    if (!guard) {
      return true;
    }
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
      // A modal box opened by the focus change took the release: the press
      // ends here, not over its item.
      Tell([&] { input::MouseReleased(control_, item, false); });
      return true;
    }
    pressed_ = &widget;
    SetDown(widget, true);
    return true;
  }

  bool MouseMove(QWidget& widget, const QMouseEvent& event) {
    if (pressed_ == &widget) {
      SetDown(widget, widget.rect().contains(event.position().toPoint()));
    }
    return true;
  }

  bool MouseRelease(QWidget& widget, int item, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
      return false;
    }
    if (pressed_ != &widget) {
      return true;
    }
    pressed_ = nullptr;
    SetDown(widget, false);
    const bool over = widget.rect().contains(event.position().toPoint());
    Tell([&] { input::MouseReleased(control_, item, over); });
    return true;
  }

  static void SetDown(QWidget& widget, bool down) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
      button->setDown(down);
    }
  }

  bool clickable_;
  bool givingFocus_ = false;
  QPointer<QWidget> pressed_;
  std::vector<QWidget*> watched_;
};

class EditPeer final : public WindowedPeer {
 public:
  EditPeer(TEdit& edit, FormWindow& window)
      : WindowedPeer(edit, window, new QLineEdit(&window), false), edit_(edit) {
    QLineEdit& widget = Edit();
    widget.setAlignment(HorizontalAlignmentOf(edit.Alignment()) | Qt::AlignVCenter);
    widget.setMaxLength(edit.MaxLength() > 0 ? edit.MaxLength() : std::numeric_limits<int>::max());
    ApplyLook(widget, edit, QPalette::Text);
    widget.setText(ToQString(edit.Text()));
    // Not textEdited: a screen reader's edit does not emit it.
    QObject::connect(&widget, &QLineEdit::textChanged, this,
                     [this](const QString& text) { ReportText(text); });
    Watch(widget);
  }

  void SetText(const std::string& utf8) override {
    const QScopedValueRollback setting(settingText_, true);
    Edit().setText(ToQString(utf8));
  }

 protected:
  // QLineEdit selects its text on keyboard focus, which is AutoSelect.
  Qt::FocusReason FocusReasonFor(QWidget*) const override {
    return edit_.AutoSelect() ? keyboardFocusReason : Qt::OtherFocusReason;
  }

 private:
  QLineEdit& Edit() const { return static_cast<QLineEdit&>(*widget_); }

  TEdit& edit_;
};

class ButtonPeer final : public WindowedPeer {
 public:
  ButtonPeer(TButton& button, FormWindow& window)
      : WindowedPeer(button, window, new QPushButton(&window), true) {
    auto& widget = static_cast<QPushButton&>(*widget_);
    widget.setAutoDefault(false);
    ApplyLook(widget, button, QPalette::ButtonText);
    widget.setText(ToQString(button.Caption()));
    Watch(widget);
    ReportAssistedClicks(widget, -1);
  }

  void SetText(const std::string& utf8) override {
    static_cast<QPushButton&>(*widget_).setText(ToQString(utf8));
  }
};

// A check box whose caption may stand left of the square (taLeftJustify): the
// square at the right edge, the caption from the left edge, so that a caption
// too wide for the box loses its end, not its start.
class CheckBoxWidget final : public QCheckBox {
 public:
  CheckBoxWidget(QWidget* parent, bool captionLeft)
      : QCheckBox(parent), captionLeft_(captionLeft) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!captionLeft_) {
      QCheckBox::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QRect indicator(width() - indicatorWidth, (height() - indicatorHeight) / 2,
                          indicatorWidth, indicatorHeight);
    QStyleOptionButton square = option;
    square.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, square);
    const QRect caption(0, 0, std::max(indicator.left() - spacing, 0), height());
    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus() && (option.state & QStyle::State_KeyboardFocusChange)) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.rect = painter.boundingRect(caption, Qt::AlignLeft | Qt::AlignVCenter, text())
                       .intersected(caption)
                       .adjusted(-1, 0, 1, 0);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }

 private:
  bool captionLeft_;
};

class CheckBoxPeer final : public WindowedPeer {
 public:
  CheckBoxPeer(TCheckBox& checkBox, FormWindow& window)
      : WindowedPeer(checkBox, window,
                     new CheckBoxWidget(&window, checkBox.Alignment() == TAlignment::taLeftJustify),
                     true) {
    QCheckBox& widget = CheckBox();
    ApplyLook(widget, checkBox, QPalette::WindowText);
    widget.setText(ToQString(checkBox.Caption()));
    widget.setChecked(checkBox.Checked());
    Watch(widget);
    ReportAssistedClicks(widget, -1);
  }

  void SetText(const std::string& utf8) override { CheckBox().setText(ToQString(utf8)); }
  void SetChecked(bool checked) override { CheckBox().setChecked(checked); }

 protected:
  void ShowCoreState() override { SetChecked(static_cast<TCheckBox&>(control_).Checked()); }

 private:
  QCheckBox& CheckBox() const { return static_cast<QCheckBox&>(*widget_); }
};

// The frame of a radio group, drawn as a group box whose caption line lies
// above the client area. Opaque: it covers the labels beneath it.
class GroupFrame final : public QWidget {
 public:
  GroupFrame(QWidget* parent, const TRadioGroup& group) : QWidget(parent), group_(group) {
    // With every frame: Qt forgets its factories with the application, and
    // takes one installed twice once.
    QAccessible::installFactory(&GroupFrame::Accessible);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int captionLine = group_.ClientBounds().Top;
    const int frameTop = captionLine / 2;
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, frameTop, width(), height() - frameTop);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
    const QString caption = ToQString(group_.Caption());
    if (!caption.isEmpty()) {
      const QRect textRect(8, 0, fontMetrics().horizontalAdvance(caption) + 4, captionLine);
      painter.fillRect(textRect, palette().window());
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
  }

 private:
  // To assistive technology a plain widget is a filler; the frame is the
  // group its items belong to.
  static QAccessibleInterface* Accessible(const QString&, QObject* object) {
    auto* frame = dynamic_cast<GroupFrame*>(object);
    return frame ? new QAccessibleWidget(frame, QAccessible::Grouping) : nullptr;
  }

  const TRadioGroup& group_;
};

class RadioGroupPeer final : public WindowedPeer {
 public:
  RadioGroupPeer(TRadioGroup& group, FormWindow& window)
      : WindowedPeer(group, window, new GroupFrame(&window, group), true) {
    ApplyLook(*widget_, group, QPalette::WindowText);
    const TRect client = group.ClientBounds();
    const int count = static_cast<int>(group.Items().size());
    // The core selects; Qt must never uncheck a sibling by itself. A group
    // that is not exclusive stops it, where turning auto-exclusion off would
    // make the items check boxes to assistive technology.
    auto* siblings = new QButtonGroup(widget_.data());
    siblings->setExclusive(false);
    for (int item = 0; item < count; ++item) {
      auto* radio = new QRadioButton(ToQString(group.Items()[static_cast<std::size_t>(item)]),
                                     widget_.data());
      radio->setObjectName(widget_->objectName() + "." + QString::number(item));
      siblings->addButton(radio);
      const TRect bounds = group.ItemBounds(item);
      radio->setGeometry(client.Left + bounds.Left, client.Top + bounds.Top, bounds.Width,
                         bounds.Height);
      radio->setChecked(item == group.ItemIndex());
      items_.push_back(radio);
      Watch(*radio);
      ReportAssistedClicks(*radio, item);
    }
    Watch(*widget_);
  }

  void SetText(const std::string&) override { widget_->update(); }

  void SetItemIndex(int index) override {
    for (std::size_t item = 0; item < items_.size(); ++item) {
      items_[item]->setChecked(static_cast<int>(item) == index);
    }
  }

 protected:
  int ItemOf(const QObject* watched) const override {
    for (std::size_t item = 0; item < items_.size(); ++item) {
      if (items_[item] == watched) {
        return static_cast<int>(item);
      }
    }
    return -1;
  }

  void ShowCoreState() override { SetItemIndex(static_cast<TRadioGroup&>(control_).ItemIndex()); }

  // The frame is no button: a click on it, outside the items, does nothing.
  bool Clickable(int item) const override { return item >= 0; }

  QWidget* FocusTarget(int item) const override {
    if (item >= 0 && item < static_cast<int>(items_.size())) {
      return items_[static_cast<std::size_t>(item)];
    }
    return widget_.data();
  }

 private:
  std::vector<QRadioButton*> items_;
};

class PanelPeer final : public WindowedPeer {
 public:
  PanelPeer(TPanel& panel, FormWindow& window)
      : WindowedPeer(panel, window, new QFrame(&window), true) {
    auto& frame = static_cast<QFrame&>(*widget_);
    frame.setFocusPolicy(Qt::NoFocus);
    frame.setAutoFillBackground(true);
    switch (panel.BevelOuter()) {
      case TBevelCut::bvNone:
        frame.setFrameStyle(QFrame::NoFrame);
        break;
      case TBevelCut::bvLowered:
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
      case TBevelCut::bvRaised:
        frame.setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    frame.setLineWidth(panel.BevelWidth());
    ApplyLook(frame, panel, QPalette::WindowText);
    Watch(frame);
  }
};

class MemoPeer final : public WindowedPeer {
 public:
  MemoPeer(TMemo& memo, FormWindow& window)
      : WindowedPeer(memo, window, new QPlainTextEdit(&window), false) {
    QPlainTextEdit& widget = Memo();
    widget.setReadOnly(memo.ReadOnly());
    widget.setLineWrapMode(memo.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    widget.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    widget.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A narrow margin, as native multi-line entries have, so that a one-line
    // memo of the layout's height shows its line whole.
    widget.document()->setDocumentMargin(1);
    ApplyLook(widget, memo, QPalette::Text);
    SetText(memo.Text());
    QObject::connect(&widget, &QPlainTextEdit::textChanged, this,
                     [this] { ReportText(Memo().toPlainText()); });
    Watch(widget);
  }

  void SetText(const std::string& utf8) override {
    const QScopedValueRollback setting(settingText_, true);
    Memo().setPlainText(ToQString(utf8));
  }

 private:
  QPlainTextEdit& Memo() const { return static_cast<QPlainTextEdit&>(*widget_); }
};

}  // namespace

std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, FormWindow& window) {
  switch (control.Kind()) {
    case ControlKind::Label:
      return std::make_unique<LabelPeer>(static_cast<TLabel&>(control), window);
    case ControlKind::Edit:
      return std::make_unique<EditPeer>(static_cast<TEdit&>(control), window);
    case ControlKind::Button:
      return std::make_unique<ButtonPeer>(static_cast<TButton&>(control), window);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBoxPeer>(static_cast<TCheckBox&>(control), window);
    case ControlKind::RadioGroup:
      return std::make_unique<RadioGroupPeer>(static_cast<TRadioGroup&>(control), window);
    case ControlKind::Panel:
      return std::make_unique<PanelPeer>(static_cast<TPanel&>(control), window);
    case ControlKind::Memo:
      return std::make_unique<MemoPeer>(static_cast<TMemo&>(control), window);
  }
  return nullptr;
}

}  // namespace tk::qt
