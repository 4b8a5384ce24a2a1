// Implements the accounts of accessibility.h. Qt 6.4 offers no live region
// and no announcement: a named label's changes reach assistive technology as
// a text change (AT-SPI object:text-changed) besides its description change.

#include "toolkit/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>

#include "toolkit/qt/form_peer.h"

namespace tk::qt {
namespace {

// A named label: its name stays the layout's, its text is readable as text.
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
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QString Text() const { return static_cast<const QLabel*>(widget())->text(); }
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
  auto* label = qobject_cast<QLabel*>(object);
  if (label && !label->accessibleName().isEmpty()) {
    return new NamedLabelAccount(label);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleAccounts() {
  QAccessible::installFactory(&Account);
}

void TellTextChanged(QLabel& label, const QString& before) {
  QAccessibleTextUpdateEvent event(&label, 0, before, label.text());
  QAccessible::updateAccessibility(&event);
}

}  // namespace tk::qt
