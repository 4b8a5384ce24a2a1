// The yardstick for the start-up benchmark: the calculator window's dozen
// controls, placed as ui/Unit1.layout places them, as plain Qt 6 Widgets and
// nothing else (no toolkit, no layouts to parse, no second window).
//
// Each argument adds one thing Pyrolune does before its window maps, so that
// the benchmark can tell what each costs:
//   formulae         the formulae window, created and hidden (what Pyrolune
//                    did before it made that window's widgets at its first
//                    show)
//   formulae-native  the same with its native window created at once
//   font             12-pixel Liberation Sans for every control
//   icon             the window icon, 120-pixel pixels decoded while building
//                    (tools/iconpixels), as Pyrolune embeds it
//   icon-png         the same icon decoded from its PNG at start-up
//   x-properties     Pyrolune's window frame (no minimise or maximise box)
//                    and a position of its own, which X carries as properties
//   layouts          both window layouts read from the resources and parsed
//                    with Pyrolune's parser

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <cstdint>
#include <cstring>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QWidget>

#include "toolkit/core/layout.h"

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

void AddMemo(QWidget& window, std::initializer_list<const char*> lines, QRect bounds) {
  auto* memo = new QPlainTextEdit(&window);
  for (const char* line : lines) {
    memo->appendPlainText(QString::fromUtf8(line));
  }
  memo->setReadOnly(true);
  memo->setGeometry(bounds);
}

// The formulae window's labels and memos, as ui/Unit2.layout places them.
void FillFormulae(QWidget& window) {
  window.setWindowTitle(QStringLiteral("Formulae"));
  window.setFixedSize(419, 275);
  window.move(652, 224);
  AddLabel(window, "Calculation of temperature (in Kelvin)", {16, 16, 209, 15}, true);
  AddMemo(window,
          {"                                                            28,980,000",
           "Temperature (in Kelvin) = ---------------------------------",
           "                                             Peak wavelength (in Angstroms)"},
          {16, 40, 384, 58});
  AddMemo(window, {"1 Nanometer = 10 Angstroms"}, {16, 104, 384, 26});
  AddLabel(window, "Conversion from Kelvin to Celsius", {16, 144, 186, 15}, true);
  AddMemo(window, {"Temperature (in Celsius) = Temperature (in Kelvin)  - 273.15"},
          {16, 168, 384, 24});
  AddLabel(window, "Conversion from Kelvin to Farenheight", {16, 208, 216, 15}, true);
  AddMemo(window, {"Temperature (in Farenheight) = Temperature (in Kelvin)  x  9/5 - 459.67"},
          {16, 233, 384, 26});
}

// The pixels as tools/iconpixels writes them: width, height, then the rows.
QIcon IconFromPixels() {
  const QResource resource(QStringLiteral(":/bench/icon"));
  const auto* bytes = reinterpret_cast<const uchar*>(resource.data());
  std::uint32_t size[2];
  std::memcpy(size, bytes, sizeof size);
  const QImage image(bytes + sizeof size, static_cast<int>(size[0]), static_cast<int>(size[1]),
                     QImage::Format_ARGB32_Premultiplied);
  // Embedded uncompressed: the pixmap shares the program's own pages.
  return QIcon(QPixmap::fromImage(image));
}

void ParseLayouts() {
  for (const char* name : {"Unit1.layout", "Unit2.layout"}) {
    const QResource resource(QStringLiteral(":/bench/") + QLatin1String(name));
    tk::ParseLayout(
        {reinterpret_cast<const char*>(resource.data()), static_cast<std::size_t>(resource.size())},
        name);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::vector<std::string_view> added(argv + 1, argv + argc);
  const auto adds = [&added](std::string_view what) {
    return std::find(added.begin(), added.end(), what) != added.end();
  };
  if (adds("font")) {
    QFont font;
    font.setFamilies({"Liberation Sans"});
    font.setPixelSize(12);
    QApplication::setFont(font);
  }
  if (adds("icon")) {
    QApplication::setWindowIcon(IconFromPixels());
  }
  if (adds("icon-png")) {
    QApplication::setWindowIcon(QIcon(QPixmap(PYROLUNE_ICON_PNG, "PNG")));
  }
  if (adds("layouts")) {
    ParseLayouts();
  }
  QWidget window;
  if (adds("x-properties")) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.move(311, 208);
  }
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

  std::optional<QWidget> formulae;
  if (adds("formulae") || adds("formulae-native")) {
    FillFormulae(formulae.emplace());
  }
  if (adds("formulae-native")) {
    formulae->winId();
  }

  window.show();
  return QApplication::exec();
}
