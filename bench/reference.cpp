// The yardstick for the start-up benchmark: the calculator window's dozen
// controls, placed as ui/Unit1.layout places them, as plain Qt 6 Widgets and
// nothing else (no toolkit, no layouts to parse, no second window).

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

QLabel* AddLabel(QWidget& window, const char* text, QRect bounds, bool bold) {
  auto* label = new QLabel(QString::fromUtf8(text), &window);
  label->setGeometry(bounds);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  return label;
}

void AddRadioGroup(QWidget& window, QRect bounds, std::initializer_list<const char*> items) {
  auto* group = new QGroupBox(&window);
  group->setGeometry(bounds);
  int top = 16;
  for (const char* item : items) {
    auto* radio = new QRadioButton(QString::fromUtf8(item), group);
    radio->setGeometry(8, top, bounds.width() - 16, 19);
    radio->setChecked(top == 16);
    top += 24;
  }
}

void AddButton(QWidget& window, const char* text, QRect bounds) {
  auto* button = new QPushButton(QString::fromUtf8(text), &window);
  button->setGeometry(bounds);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Reference"));
  window.setFixedSize(345, 203);

  AddRadioGroup(window, {95, -16, 104, 80}, {"Angstroms", "Nanometers"});
  AddRadioGroup(window, {95, 48, 104, 105}, {"Kelvin", "Celsius", "Farenheight"});
  AddLabel(window, "Peak wavelength", {8, 24, 96, 15}, true);
  auto* entry = new QLineEdit(QStringLiteral("0"), &window);
  entry->setGeometry(213, 23, 64, 23);
  entry->setAlignment(Qt::AlignRight);
  // The calculator starts with the entry focused, its caret blinking.
  entry->setFocus();
  AddLabel(window, "Temperature", {8, 102, 73, 15}, true);
  QLabel* result = AddLabel(window, "0", {162, 96, 101, 21}, true);
  result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont resultFont = result->font();
  resultFont.setPixelSize(19);
  result->setFont(resultFont);
  QPalette resultPalette = result->palette();
  resultPalette.setColor(QPalette::WindowText, Qt::blue);
  result->setPalette(resultPalette);
  AddLabel(window, "degrees", {269, 102, 45, 15}, true);
  auto* rule = new QFrame(&window);
  rule->setGeometry(8, 64, 321, 2);
  rule->setFrameStyle(QFrame::Panel | QFrame::Raised);
  AddButton(window, "Formulae", {100, 159, 75, 25});
  AddButton(window, "Calculate", {184, 159, 64, 25});
  auto* stayOnTop = new QCheckBox(QStringLiteral("Stay on top"), &window);
  stayOnTop->setGeometry(8, 162, 80, 19);
  QLabel* credit = AddLabel(window, "Pyrolune team, 2026", {232, 188, 102, 12}, false);
  QFont creditFont = credit->font();
  creditFont.setPixelSize(9);
  credit->setFont(creditFont);

  window.show();
  return QApplication::exec();
}
