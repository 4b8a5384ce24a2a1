// Every label of both windows shows its whole caption, judged by the pixels
// of the real Qt widgets: the ink in the columns from the label to the first
// windowed control over it (or the window's edge) is as wide as the caption
// drawn alone in the label's font, glyph for glyph, so none of it lies beneath
// the control. So does every button, check box and radio item, in its box
// beside the indicator or inside the frame. Run at the system's font and at
// larger ones, and by CTest at 1x and at QT_SCALE_FACTOR 2.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <optional>

#include "tests/qt/user_session.h"
#include "toolkit/core/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace pyrolune_test {
namespace {

// Columns of ink, in device pixels, of a part of a picture.
struct Ink {
  int left = 0;
  int right = 0;   // last column with ink
  int glyphs = 0;  // runs of columns with ink
};

bool IsInk(QRgb pixel, QRgb background) {
  const int difference = std::abs(qRed(pixel) - qRed(background)) +
                         std::abs(qGreen(pixel) - qGreen(background)) +
                         std::abs(qBlue(pixel) - qBlue(background));
  return difference > 192;
}

std::optional<Ink> InkIn(const QImage& image, const QRect& area, QRgb background) {
  std::optional<Ink> ink;
  bool inRun = false;
  for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x) {
    bool column = false;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y) {
      column = column || IsInk(image.pixel(x, y), background);
    }
    if (column) {
      if (!ink) {
        ink = Ink{x, x, 0};
      }
      ink->right = x;
      ink->glyphs += inRun ? 0 : 1;
    }
    inRun = column;
  }
  return ink;
}

// A caption drawn alone, in its widget's font, on the widget's face.
std::optional<Ink> AloneInk(const QFont& font, const QString& text, QColor color, int ratio,
                            QRgb background) {
  const QFontMetrics metrics(font);
  const QSize logical(metrics.horizontalAdvance(text) + 2 * metrics.height(), 2 * metrics.height());
  QImage image(logical * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(background);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(QRect(QPoint(metrics.height(), 0), logical), Qt::AlignLeft | Qt::AlignTop, text);
  painter.end();
  return InkIn(image, image.rect(), background);
}

// Whether the ink in `area` (layout pixels) of the picture is `text` drawn
// whole, glyph for glyph, on `face` (nullopt: the face the area shows at the
// middle of its first column, as a button's shaded face has there), its
// width within `slack` device columns; else why not.
QByteArray CaptionFault(const QImage& picture, const QRect& area, const QFont& font,
                        const QString& text, QColor color, std::optional<QRgb> face, int slack) {
  // Whole device pixels to a layout pixel, as at 1x and 2x.
  const int ratio = qRound(picture.devicePixelRatio());
  const QRect shown(area.topLeft() * ratio,
                    (area.bottomRight() + QPoint(1, 1)) * ratio - QPoint(1, 1));
  const QRgb background =
      face.value_or(picture.pixel(shown.left(), shown.top() + shown.height() / 2));
  const std::optional<Ink> ink = InkIn(picture, shown, background);
  const std::optional<Ink> alone = AloneInk(font, text, color, ratio, background);
  if (!ink || !alone) {
    return "no ink";
  }
  if (ink->glyphs != alone->glyphs) {
    return QByteArray::number(ink->glyphs) + " of " + QByteArray::number(alone->glyphs) +
           " glyphs shown";
  }
  if (std::abs((ink->right - ink->left) - (alone->right - alone->left)) > slack) {
    return QByteArray::number(ink->right - ink->left + 1) + " of " +
           QByteArray::number(alone->right - alone->left + 1) + " columns shown, free from " +
           QByteArray::number(area.left()) + " to " + QByteArray::number(area.right() + 1);
  }
  return {};
}

// A button, check box or radio item's style places its text at a fraction
// of a pixel, whose smoothed edge may take one column more or less than the
// text drawn alone; a lost glyph or more shows in the glyphs or the width.
constexpr int kPlacedTextSlack = 1;

// Where a button, check box or radio item may show its caption, in its
// window: inside a button's frame, beside
// the indicator of the others. The calculator's check box has its caption
// left of the square.
QRect CaptionArea(const QAbstractButton& button) {
  const QRect box = button.geometry();
  const QStyle& style = *button.style();
  QRect area;
  if (qobject_cast<const QPushButton*>(&button)) {
    // A pixel more: the frame's rounded corners.
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
    area = QRect(QPoint(0, 0), box.size()).adjusted(frame, frame, -frame, -frame);
  } else if (qobject_cast<const QCheckBox*>(&button)) {
    area = QRect(0, 0, box.width() - style.pixelMetric(QStyle::PM_IndicatorWidth), box.height());
  } else {
    const int indicator = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    area = QRect(indicator, 0, box.width() - indicator, box.height());
  }
  return area.translated(button.mapTo(button.window(), QPoint(0, 0)));
}

// The columns, in the window, that no windowed control covers in the label's
// rows, around the edge its text keeps to.
struct Run {
  int left;
  int right;  // first column covered again
};

Run FreeRun(const QWidget& window, const QLabel& label) {
  const QRect box = label.geometry();
  const int anchor = label.alignment() & Qt::AlignRight ? box.right() : box.left();
  Run free{0, window.width()};
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect bounds = child->geometry();
    if (qobject_cast<const QLabel*>(child) || child->isHidden() || bounds.bottom() < box.top() ||
        bounds.top() > box.bottom()) {
      continue;
    }
    if (bounds.right() < anchor) {
      free.left = std::max(free.left, bounds.right() + 1);
    } else {
      free.right = std::min(free.right, bounds.left());
    }
  }
  return free;
}

}  // namespace

class CaptionsTest : public QObject {
  Q_OBJECT

 public:
  CaptionsTest(int& argc, char** argv) : argc_(argc), argv_(argv) {}

 private slots:
  void init() { systemFont_ = QApplication::font(); }
  void cleanup() {
    EndProgram();
    QApplication::setFont(systemFont_);
  }

  void everyCaptionWhole_data() {
    QTest::addColumn<qreal>("fontScale");
    QTest::newRow("the system's font") << 1.0;
    QTest::newRow("a system font a quarter larger") << 1.25;
    QTest::newRow("a system font half as large again") << 1.5;
  }

  void everyCaptionWhole() {
    QFETCH(qreal, fontScale);
    QFont larger = systemFont_;
    larger.setPointSizeF(systemFont_.pointSizeF() * fontScale);
    QApplication::setFont(larger);
    QVERIFY(StartProgram(argc_, argv_));
    // Every label on show: the result in its widest designed form, "degrees"
    // beside it, and the formulae window.
    Form1->lblDegrees->SetVisible(true);
    Form1->lblTemperature->SetCaption("5,796");
    Form2->Show();
    QVERIFY(QTest::qWaitForWindowExposed(FormWindow("Form2")));
    int checked = 0;
    for (const QString form : {"Form1", "Form2"}) {
      QWidget* window = FormWindow(form);
      QTest::qWait(20);
      const QImage picture = window->grab().toImage();
      const QRgb face = window->palette().color(QPalette::Window).rgb();
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty()) {
          continue;
        }
        const QByteArray name =
            (form + "." + label->objectName() + " \"" + label->text() + "\"").toUtf8();
        const QRect box = label->geometry();
        const Run free = FreeRun(*window, *label);
        const int left = std::max(free.left, box.left());
        const int right = std::min(free.right, box.right() + 1);
        const QRect shown(QPoint(left, box.top()), QPoint(right - 1, box.bottom()));
        const QByteArray fault =
            CaptionFault(picture, shown, label->font(), label->text(),
                         label->palette().color(QPalette::WindowText), face, 0);
        QVERIFY2(fault.isEmpty(), name + ": " + fault);
        ++checked;
      }
      for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QByteArray name = (form + " \"" + button->text() + "\"").toUtf8();
        const bool pushButton = qobject_cast<const QPushButton*>(button) != nullptr;
        const QByteArray fault = CaptionFault(
            picture, CaptionArea(*button), button->font(), button->text(),
            button->palette().color(pushButton ? QPalette::ButtonText : QPalette::WindowText),
            pushButton ? std::nullopt : std::optional(face), kPlacedTextSlack);
        QVERIFY2(fault.isEmpty(), name + ": " + fault);
        ++checked;
      }
    }
    // Both windows' labels: three captions each, the result and "degrees";
    // the calculator's two buttons, check box and five radio items.
    QCOMPARE(checked, 16);
  }

 private:
  int& argc_;
  char** argv_;
  QFont systemFont_;
};

}  // namespace pyrolune_test

int main(int argc, char** argv) {
  return pyrolune_test::RunOffscreen<pyrolune_test::CaptionsTest>(argc, argv);
}

#include "captions_test.moc"
