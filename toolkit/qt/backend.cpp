// Implements Backend for Qt 6 Widgets and CreatePlatformBackend: chooses the
// platform (X11 unless the user names another, a clear message and a
// non-zero exit where there is no X display), turns off Qt's scaling so that
// one layout pixel is one device pixel, creates the QApplication, runs the
// event loop, and reports the locale and palette changes Qt announces.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>

#include "toolkit/backend.h"
#include "toolkit/qt/backend_parts.h"
#include "toolkit/qt/form_peer.h"
#include "toolkit/qt/options.h"

namespace tk::qt {
namespace {

std::string programName;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Nothing has been built that needs an orderly end; from inside Qt's own
// start an orderly end would not be safe.
[[noreturn]] void ExitWithoutWindow(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", programName.c_str(), why.c_str());
  std::fflush(nullptr);
  std::_Exit(kExitAfterError);
}

// The value of Qt's option `name` (-name VALUE or --name VALUE), or null.
const char* QtOptionValue(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (QtOptionName(argv[i]) == name) {
      return argv[i + 1];
    }
  }
  return nullptr;
}

[[noreturn]] void ExitWithoutX11(const std::string& why) {
  ExitWithoutWindow("needs an X11 display and " + why + " (" + std::string(kWhereX11IsFound) + ")");
}

// X11 unless the user names a platform: only X11 lets a program place its
// windows and keep one above the others, and a Wayland desktop provides it
// through XWayland. An X display that cannot be opened is one clear line
// here instead of Qt's abort.
void ChoosePlatform(int argc, char** argv) {
  const char* platform = QtOptionValue(argc, argv, "platform");
  if (!platform && !IsSet("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  if (!std::string_view(platform ? platform : std::getenv("QT_QPA_PLATFORM")).starts_with("xcb")) {
    return;
  }
  const char* display = QtOptionValue(argc, argv, "display");
  if (!display && IsSet("DISPLAY")) {
    display = std::getenv("DISPLAY");
  }
  if (!display) {
    ExitWithoutX11("DISPLAY is not set");
  }
  if (!CanOpenX11Display(display)) {
    ExitWithoutX11(std::string("cannot open ") + display);
  }
}

// Qt aborts when no platform plugin starts, after a few warnings about each
// one it tried. While the QApplication is made, its messages are held back:
// an abort becomes the same one clear line and exit as above, and a start
// that succeeds passes them on as they came.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldingMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtFatalMsg) {
    const QString firstLine = message.section(QLatin1Char('\n'), 0, 0);
    ExitWithoutWindow("cannot open a window, no display could be reached (" + ToUtf8(firstLine) +
                      ")");
  }
  heldMessages.push_back(
      {type, context.file, context.line, context.function, context.category, message});
}

void PassOnHeldMessages() {
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(held.file, held.line, held.function, held.category);
    previousHandler(held.type, context, held.text);
  }
  heldMessages.clear();
}

// Layout pixels are Qt's device-independent pixels: the whole window, layout
// and fonts together, grows by the desktop's scale factor (Xft.dpi,
// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), as Windows stretches a program
// that declares no awareness of it; 150% stays 150%.
void ScaleWithTheDesktop() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

// The layouts are laid out in pixels for a 12-pixel sans-serif of the
// common Windows metrics; a metric-compatible face keeps every caption inside
// its box, where the usual Linux sans-serif runs wider. Fontconfig stands in
// its own sans-serif when none of these is installed.
QFont LayoutFont() {
  QFont font;
  font.setFamilies({"Liberation Sans", "Arimo", "Arial"});
  font.setPixelSize(12);
  return font;
}

// The locale and palette changes Qt announces to the application object. A
// desktop's new theme reaches Qt's platform theme, which sets the new palette.
class SystemSettingsWatch final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::LocaleChange) {
      input::RegionalSettingsChanged();
    }
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
      input::SystemColorsChanged();
    }
    return false;
  }
};

TColor ColorOf(const QColor& color) {
  return TColor{static_cast<unsigned>(color.red()) | static_cast<unsigned>(color.green()) << 8 |
                static_cast<unsigned>(color.blue()) << 16};
}

// Qt names no high contrast of its own: a high-contrast theme reaches it as
// its palette, which the face and text colours already follow.
SystemColors ReadPaletteColors() {
  const QPalette palette = QGuiApplication::palette();
  return {.face = ColorOf(palette.color(QPalette::Window)),
          .text = ColorOf(palette.color(QPalette::WindowText)),
          .highContrast = false};
}

class QtBackend final : public Backend {
 public:
  QtBackend(int& argc, char** argv) {
    if (!QApplication::instance()) {
      ChoosePlatform(argc, argv);
      ScaleWithTheDesktop();
      QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
      // A desktop's platform theme (GTK 3 under GNOME) costs start-up time
      // and memory, and brings only a larger font that the fixed pixel
      // layouts clip. QT_QPA_PLATFORMTHEME still overrides this.
      QGuiApplication::setDesktopSettingsAware(false);
      previousHandler = qInstallMessageHandler(HoldingMessageHandler);
      ownApplication_ = std::make_unique<QApplication>(argc, argv);
      qInstallMessageHandler(previousHandler);
      PassOnHeldMessages();
      QApplication::setFont(LayoutFont());
    }
    // Windows hide and show; only the core ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(&systemSettingsWatch_);
    RestCaretWhenIdle();
  }

  ~QtBackend() override {
    if (qApp) {
      qApp->removeEventFilter(&systemSettingsWatch_);
    }
  }

  std::string ExecutablePath() override { return ToUtf8(QCoreApplication::applicationFilePath()); }

  std::string ThousandsSeparator() override { return ReadThousandsSeparator(); }
  SystemColors ReadSystemColors() override { return ReadPaletteColors(); }
  bool PrimaryButtonDown() override {
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
  }

  void Initialize(const std::string& title) override {
    QCoreApplication::setApplicationName(ToQString(title));
    // The one taskbar entry, the main window's, carries the icon.
    QApplication::setWindowIcon(ApplicationIcon());
  }

  std::optional<std::string> LoadResource(const std::string& name) override {
    return ReadResource(name);
  }

  std::unique_ptr<FormPeer> CreateForm(TForm& form) override { return CreateFormPeer(form); }

  void RunEventLoop() override {
    if (!quitRequested_) {
      running_ = true;
      QApplication::exec();
      running_ = false;
    }
    quitRequested_ = false;
  }

  void QuitEventLoop() override {
    quitRequested_ = true;
    // Outside exec(), QCoreApplication::exit would make every later modal
    // loop return at once.
    if (running_) {
      QCoreApplication::exit(0);
    }
  }

  void ShowMessageBox(const TForm* owner, const std::string& caption,
                      const std::string& text) override {
    RunMessageBox(WindowOf(owner), caption, text);
  }

  ErrorChoice ShowErrorBox(const std::string& caption, const std::string& text) override {
    return RunErrorBox(caption, text);
  }

 private:
  std::unique_ptr<QApplication> ownApplication_;
  SystemSettingsWatch systemSettingsWatch_;
  bool running_ = false;
  bool quitRequested_ = false;
};

}  // namespace
}  // namespace tk::qt

namespace tk {

std::unique_ptr<Backend> CreatePlatformBackend(int& argc, char** argv) {
  qt::programName = ApplicationTitleFromPath(argc > 0 && argv[0] ? argv[0] : "pyrolune");
  return std::make_unique<qt::QtBackend>(argc, argv);
}

}  // namespace tk
