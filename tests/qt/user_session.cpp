#include "tests/qt/user_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "calc/whole_number.h"
#include "toolkit/core/application.h"
#include "ui/Unit1.h"
#include "ui/program_windows.h"

namespace pyrolune_test {

BoxAnswerer::BoxAnswerer() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start();
}

QList<SeenBox> BoxAnswerer::TakeSeen() {
  QList<SeenBox> seen;
  seen.swap(seen_);
  return seen;
}

void BoxAnswerer::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || box == answered_ || !box->isVisible()) {
    return;
  }
  answered_ = box;
  SeenBox seen;
  seen.title = box->windowTitle();
  seen.text = box->text();
  seen.icon = box->icon();
  for (QAbstractButton* button : box->buttons()) {
    seen.buttons << button->text();
  }
  seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
  seen.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
  seen.owner = box->parentWidget() ? box->parentWidget()->window()->objectName() : QString();
  seen.anyShownFormEnabled = false;
  for (tk::TForm* form : tk::Application.Forms()) {
    seen.anyShownFormEnabled = seen.anyShownFormEnabled || (form->Visible() && form->Enabled());
  }
  if (QWidget* main = FormWindow("Form1"); main && main->windowHandle()) {
    seen.mainStaysOnTop = main->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
  }
  seen_ << seen;
  switch (answer_) {
    case Answer::DefaultButtonByKey:
      QTest::keyClick(box, Qt::Key_Return);
      break;
    case Answer::DefaultButtonByMouse:
      QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
      break;
    case Answer::Escape:
      QTest::keyClick(box, Qt::Key_Escape);
      break;
    case Answer::CloseBox:
      box->close();
      break;
  }
}

QWidget* FormWindow(const QString& formName) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == formName) {
      return widget;
    }
  }
  return nullptr;
}

QWidget* FindWidget(const QString& formName, const QString& widgetName) {
  QWidget* window = FormWindow(formName);
  return window ? window->findChild<QWidget*>(widgetName) : nullptr;
}

bool Settle() {
  const bool settled = QTest::qWaitFor(
      [] { return !QApplication::activeModalWidget() && QApplication::activeWindow(); }, 2000);
  QTest::qWait(10);
  if (!settled) {
    qWarning() << "not settled: focus window" << QGuiApplication::focusWindow() << "active"
               << QApplication::activeWindow() << "modal" << QApplication::activeModalWidget();
  }
  return settled;
}

bool ActivateAndWait(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void ClickWidget(QWidget& widget) {
  // A radio item answers on its indicator or its text, not on empty space.
  const QPoint at = qobject_cast<QRadioButton*>(&widget) ? QPoint(8, widget.height() / 2)
                                                         : widget.rect().center();
  QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

bool StartProgram(int& argc, char** argv) {
  using tk::Application;
  Application.SetBackend(tk::CreatePlatformBackend(argc, argv));
  tk::RequireDerivedFormResource = true;
  Application.Initialize();
  // The machine's locale is pinned to C.UTF-8, which does not group; the
  // expected results are written with a comma.
  SetThousandsSeparator(",");
  CreateProgramWindows();
  // What Application.Run does before it waits for events.
  Form1->Show();
  return QTest::qWaitForWindowActive(FormWindow("Form1")) && Settle();
}

void EndProgram() {
  tk::Application.Shutdown();
  QTest::qWait(0);
}

}  // namespace pyrolune_test
