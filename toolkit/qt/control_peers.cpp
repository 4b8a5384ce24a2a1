// Implements ControlPeer for Qt, one class per kind of control:
//   TLabel      QLabel lying on the form's surface, beneath windowed controls
//   TEdit       QLineEdit; reports the user's edits
//   TButton     QPushButton that never clicks by itself
//   (buttons, check boxes and radio items show their captions in the font the
//   core fitted to the room the style leaves beside the indicator or inside
//   the frame)
//   TCheckBox   QCheckBox that never toggles by itself; caption left of the
//               square for taLeftJustify
//   TRadioGroup a framed, opaque QWidget with one QRadioButton per item, none
//               of which ever selects itself
//   TPanel      QFrame with the panel's bevel
//   TMemo       QPlainTextEdit: word wrap, no scroll bars, read-only on request
// Every windowed peer watches its widgets through a ControlWindow
// (control_window.cpp), which reports the user's input on them to the core;
// the mouse clicks buttons, the check box, radio items and the panel.
// Every peer carries its control's accessible name; a named label offers its
// text as its description and as text (accessibility.h), since the name no
// longer holds it.

#include "toolkit/qt/control_peers.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextDocument>

#include "toolkit/core/controls.h"
#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/backend_parts.h"
#include "toolkit/qt/control_window.h"
#include "toolkit/qt/form_peer.h"

namespace tk::qt {
namespace {

// How wide a caption of `item` (-1 for the control's own) may be in the room
// the style leaves it in the control's box: inside a button's frame, beside a
// check box's or radio item's indicator. 0 for controls without one.
int CaptionRoomOf(const TControl& control, int item);

// The size of one line of `utf8` drawn in `font`, as a label's widget draws
// it: the same font's metrics.
TSize MeasureTextLine(const std::string& utf8, const TFont& font);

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

// A return to the window moves the focus as a window's activation does, so
// that what loses it (an entry's selection) keeps its state, as it does when
// its own window loses the activation.
Qt::FocusReason FocusReasonOf(FocusCause cause) {
  switch (cause) {
    case FocusCause::Keyboard:
      return Qt::TabFocusReason;
    case FocusCause::Return:
      return Qt::ActiveWindowFocusReason;
    case FocusCause::Pointer:
    case FocusCause::FirstShow:
      break;
  }
  return Qt::OtherFocusReason;
}

// Owns the control's widget (a child of the form's window) for as long as the
// core keeps the peer.
class WidgetPeer : public ControlPeer {
 public:
  WidgetPeer(const WidgetPeer&) = delete;
  WidgetPeer& operator=(const WidgetPeer&) = delete;
  ~WidgetPeer() override { delete widget_.data(); }

  void SetText(const std::string&) override {}
  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasureTextLine(utf8, font);
  }

 protected:
  explicit WidgetPeer(QWidget* widget) : widget_(widget) {}

  QPointer<QWidget> widget_;
};

// Painted on the form's surface: a transparent QLabel below every sibling,
// which the mouse passes through.
class LabelPeer final : public WidgetPeer {
 public:
  LabelPeer(TLabel& label, FormWindow& window) : WidgetPeer(new QLabel(&window)), label_(label) {
    QLabel& widget = Label();
    // Before its name is set, which may already ask for its account.
    if (label.IsLive()) {
      ShowAsLive(widget);
    }
    widget.setTextFormat(Qt::PlainText);
    widget.setWordWrap(false);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    // Text at the top of the box, on one line, in the box and font the core
    // places it in.
    widget.setAlignment(HorizontalAlignmentOf(label.Alignment()) | Qt::AlignTop);
    ApplyLook(widget, label, QPalette::WindowText);
    ShowText(ToQString(label.Caption()));
    widget.lower();
  }

  void SetText(const std::string& utf8) override { ShowText(ToQString(utf8)); }
  void Announce(const std::string& utf8) override { AnnounceText(Label(), ToQString(utf8)); }

  void PlaceText(const TRect& box, const TFont& font) override {
    Label().setGeometry(box.Left, box.Top, box.Width, box.Height);
    Label().setFont(FontOf(font));
  }

  void SetTextColor(TColor color) override {
    QPalette palette = Label().palette();
    palette.setColor(QPalette::WindowText, ColorOf(color));
    Label().setPalette(palette);
  }

 private:
  QLabel& Label() const { return static_cast<QLabel&>(*widget_); }

  void ShowText(const QString& text) {
    const QString before = Label().text();
    Label().setText(text);
    // A named label (a result named "Temperature") tells its value as its
    // description and its text. Its text interface reports each change of
    // what it holds, so that a reader's copy stays true; what is spoken is
    // the core's Announce.
    if (label_.AccessibleReading().value) {
      Label().setAccessibleDescription(text);
      if (text != before) {
        TellTextChanged(Label(), before);
      }
    }
  }

  TLabel& label_;
};

// A control that can hold the focus, watched through one ControlWindow per
// native widget: the native widget may do on its own only typing and
// selecting text.
class WindowedPeer : public WidgetPeer {
 public:
  void Focus(int item, FocusCause cause) override {
    if (ControlWindow* target = FocusTarget(item)) {
      target->Focus(FocusReasonOf(cause));
    }
  }
  int CaptionRoom(int item) override { return CaptionRoomOf(control_, item); }
  void SetCaptionFont(int item, const TFont& font) override {
    if (QWidget* widget = CaptionWidget(item)) {
      widget->setFont(FontOf(font));
    }
  }

 protected:
  WindowedPeer(TWinControl& control, QWidget* widget) : WidgetPeer(widget), control_(control) {}

  // Watches the widget, or one item of a group (`item` >= 0).
  ControlWindow& Watch(QWidget& widget, int item, ControlWindow::Clicks clicks) {
    windows_.push_back(std::make_unique<ControlWindow>(widget, control_, item, clicks));
    return *windows_.back();
  }

  // The widget that draws the caption of `item`.
  virtual QWidget* CaptionWidget(int item) const { return item < 0 ? widget_.data() : nullptr; }

  // The ControlWindow of the focus the core gives to `item`.
  virtual ControlWindow* FocusTarget(int item) const {
    (void)item;
    return windows_.empty() ? nullptr : windows_.front().get();
  }

  TWinControl& control_;
  // Destroyed before the widgets, so that nothing they do while they go
  // reaches the core.
  std::vector<std::unique_ptr<ControlWindow>> windows_;
};

class EditPeer final : public WindowedPeer {
 public:
  EditPeer(TEdit& edit, FormWindow& window) : WindowedPeer(edit, new QLineEdit(&window)) {
    QLineEdit& widget = Edit();
    widget.setAlignment(HorizontalAlignmentOf(edit.Alignment()) | Qt::AlignVCenter);
    widget.setMaxLength(edit.MaxLength() > 0 ? edit.MaxLength() : std::numeric_limits<int>::max());
    ApplyLook(widget, edit, QPalette::Text);
    widget.setText(ToQString(edit.Text()));
    ControlWindow& watcher = Watch(widget, -1, ControlWindow::Clicks::Ignored);
    // Not textEdited: a screen reader's edit does not emit it.
    QObject::connect(&widget, &QLineEdit::textChanged, &watcher,
                     [&watcher](const QString& text) { watcher.TextChanged(text); });
  }

  void SetText(const std::string& utf8) override {
    windows_.front()->SetText([&] { Edit().setText(ToQString(utf8)); });
  }

  // QLineEdit would select its text itself on keyboard focus: the core
  // decides that, through SelectAllText.
  void Focus(int, FocusCause cause) override {
    windows_.front()->Focus(cause == FocusCause::Keyboard ? Qt::OtherFocusReason
                                                          : FocusReasonOf(cause));
  }
  void SelectAllText() override { Edit().selectAll(); }

 private:
  QLineEdit& Edit() const { return static_cast<QLineEdit&>(*widget_); }
};

class ButtonPeer final : public WindowedPeer {
 public:
  ButtonPeer(TButton& button, FormWindow& window) : WindowedPeer(button, new QPushButton(&window)) {
    auto& widget = static_cast<QPushButton&>(*widget_);
    widget.setAutoDefault(false);
    ApplyLook(widget, button, QPalette::ButtonText);
    widget.setText(ToQString(button.Caption()));
    Watch(widget, -1, ControlWindow::Clicks::Reported).ReportClickedByTool([] {});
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
      : WindowedPeer(checkBox, new CheckBoxWidget(
                                   &window, checkBox.Alignment() == TAlignment::taLeftJustify)) {
    QCheckBox& widget = CheckBox();
    ApplyLook(widget, checkBox, QPalette::WindowText);
    widget.setText(ToQString(checkBox.Caption()));
    widget.setChecked(checkBox.Checked());
    Watch(widget, -1, ControlWindow::Clicks::Reported).ReportClickedByTool([this] {
      SetChecked(static_cast<TCheckBox&>(control_).Checked());
    });
  }

  void SetText(const std::string& utf8) override { CheckBox().setText(ToQString(utf8)); }
  void SetChecked(bool checked) override { CheckBox().setChecked(checked); }

 private:
  QCheckBox& CheckBox() const { return static_cast<QCheckBox&>(*widget_); }
};

// The frame of a radio group, drawn as a group box whose caption line lies
// above the client area. Opaque: it covers the labels beneath it.
class GroupFrame final : public QWidget {
 public:
  GroupFrame(QWidget* parent, const TRadioGroup& group) : QWidget(parent), group_(group) {
    ShowAsGroup(*this);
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
  const TRadioGroup& group_;
};

class RadioGroupPeer final : public WindowedPeer {
 public:
  RadioGroupPeer(TRadioGroup& group, FormWindow& window)
      : WindowedPeer(group, new GroupFrame(&window, group)) {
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
      Watch(*radio, item, ControlWindow::Clicks::Reported).ReportClickedByTool([this] {
        SetItemIndex(static_cast<TRadioGroup&>(control_).ItemIndex());
      });
    }
    // The frame is no button: a click on it, outside the items, does nothing.
    Watch(*widget_, -1, ControlWindow::Clicks::Ignored);
  }

  void SetText(const std::string&) override { widget_->update(); }

  void SetItemIndex(int index) override {
    for (std::size_t item = 0; item < items_.size(); ++item) {
      items_[item]->setChecked(static_cast<int>(item) == index);
    }
  }

 protected:
  QWidget* CaptionWidget(int item) const override {
    return item >= 0 && item < static_cast<int>(items_.size())
               ? items_[static_cast<std::size_t>(item)]
               : nullptr;
  }
  // The items' windows come first, then the frame's.
  ControlWindow* FocusTarget(int item) const override {
    if (item >= 0 && item < static_cast<int>(items_.size())) {
      return windows_[static_cast<std::size_t>(item)].get();
    }
    return windows_.back().get();
  }

 private:
  std::vector<QRadioButton*> items_;
};

class PanelPeer final : public WindowedPeer {
 public:
  PanelPeer(TPanel& panel, FormWindow& window) : WindowedPeer(panel, new QFrame(&window)) {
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
    Watch(frame, -1, ControlWindow::Clicks::Reported);
  }
};

class MemoPeer final : public WindowedPeer {
 public:
  MemoPeer(TMemo& memo, FormWindow& window) : WindowedPeer(memo, new QPlainTextEdit(&window)) {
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
    ControlWindow& watcher = Watch(widget, -1, ControlWindow::Clicks::Ignored);
    SetText(memo.Text());
    QObject::connect(&widget, &QPlainTextEdit::textChanged, &watcher,
                     [this, &watcher] { watcher.TextChanged(Memo().toPlainText()); });
  }

  void SetText(const std::string& utf8) override {
    windows_.front()->SetText([&] { Memo().setPlainText(ToQString(utf8)); });
  }

 private:
  QPlainTextEdit& Memo() const { return static_cast<QPlainTextEdit&>(*widget_); }
};

// The width the style leaves a caption in a control's box of `width`.
int ContentsWidth(QStyle::SubElement contents, int width) {
  QStyleOptionButton option;
  option.rect = QRect(0, 0, width, 1);
  return QApplication::style()->subElementRect(contents, &option, nullptr).width();
}

// A push button's caption keeps clear of its frame by the style's margin, as
// the button's own size hint asks for it.
int PushButtonCaptionRoom(int width) {
  const QStyle& style = *QApplication::style();
  return width - 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth) -
         style.pixelMetric(QStyle::PM_ButtonMargin);
}

int CaptionRoomOf(const TControl& control, int item) {
  switch (control.Kind()) {
    case ControlKind::Button:
      return PushButtonCaptionRoom(control.Bounds().Width);
    case ControlKind::CheckBox:
      return ContentsWidth(QStyle::SE_CheckBoxContents, control.Bounds().Width);
    case ControlKind::RadioGroup:
      return ContentsWidth(QStyle::SE_RadioButtonContents,
                           static_cast<const TRadioGroup&>(control).ItemBounds(item).Width);
    default:
      return 0;
  }
}

TSize MeasureTextLine(const std::string& utf8, const TFont& font) {
  const QSize size = QFontMetrics(FontOf(font)).size(Qt::TextSingleLine, ToQString(utf8));
  return {size.width(), size.height()};
}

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
