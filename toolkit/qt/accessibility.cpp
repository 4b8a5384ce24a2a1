// Implements the accounts of accessibility.h. Qt 6.4 offers no live region
// and no announcement: a named label's changes reach assistive technology as
// a text change (AT-SPI object:text-changed) besides its description change.
// From Qt 6.8 the new text is announced as well (object:announcement), which
// screen readers speak wherever the focus is.

#include "toolkit/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

#include "toolkit/qt/form_peer.h"

namespace tk::qt {
namespace {

// Set on the widgets ShowAsGroup and ShowAsLive name.
constexpr char kGroupProperty[] = "pyroluneGroup";
constexpr char kLiveProperty[] = "pyroluneLive";

// A live label: its name stays the layout's, its text is readable as text.
class NamedLabelAccount final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit NamedLabelAccount(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : QAccessibleWidget::interface_cast(type);
  }

  // Read-only text without a caret or selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return Text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  // On the screen, where the label draws it on its top line: screen readers
  // review a window by where its texts lie.
  QRect characterRect(int offset) const override {
    const QLabel& label = Label();
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    const QRect box = label.contentsRect();
    const int width = metrics.horizontalAdvance(text);
    int left = box.left();
    if (label.alignment() & Qt::AlignRight) {
      left = box.right() + 1 - width;
    } else if (label.alignment() & Qt::AlignHCenter) {
      left = box.left() + (box.width() - width) / 2;
    }
    const int start = left + metrics.horizontalAdvance(text.left(offset));
    const int end = left + metrics.horizontalAdvance(text.left(offset + 1));
    const QRect character(start, box.top(), end - start, metrics.height());
    return {label.mapToGlobal(character.topLeft()), character.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int offset = 0; offset < characterCount(); ++offset) {
      if (characterRect(offset).contains(point)) {
        return offset;
      }
    }
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  const QLabel& Label() const { return *static_cast<const QLabel*>(widget()); }
  QString Text() const { return Label().text(); }
};

// A message or error box: an alert, and modal while it is up.
class BoxAccount final : public QAccessibleWidget {
 public:
  explicit BoxAccount(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->isModal();
    return state;
  }
};

QAccessibleInterface* Account(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<FormWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* box = qobject_cast<QMessageBox*>(object)) {
    return new BoxAccount(box);
  }
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && widget->property(kGroupProperty).toBool()) {
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  }
  auto* label = qobject_cast<QLabel*>(object);
  if (label && label->property(kLiveProperty).toBool()) {
    return new NamedLabelAccount(label);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleAccounts() {
  QAccessible::installFactory(&Account);
}

void ShowAsGroup(QWidget& frame) {
  frame.setProperty(kGroupProperty, true);
}

void ShowAsLive(QLabel& label) {
  label.setProperty(kLiveProperty, true);
}

void TellTextChanged(QLabel& label, const QString& before) {
  QAccessibleTextUpdateEvent event(&label, 0, before, label.text());
  QAccessible::updateAccessibility(&event);
}

void AnnounceText(QLabel& label, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Polite: said after what is being said, the focus left where it is.
  QAccessibleAnnouncementEvent announcement(&label, text);
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#else
  (void)label;
  (void)text;
#endif
}

}  // namespace tk::qt
