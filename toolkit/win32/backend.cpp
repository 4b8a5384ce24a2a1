// Implements Backend for Win32 and CreatePlatformBackend: the version 6
// common controls, the user's locale for the thread, the taskbar window that
// owns the forms, the forms' windows, the system's face colours and high
// contrast, the event loop and the modal boxes.
// Nothing is scaled: the program declares no DPI awareness and lays its
// windows out in their designed pixels.

#include <windows.h>

#include <commctrl.h>

#include "toolkit/win32/accessibility_libraries.h"
#include "toolkit/win32/backend_parts.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/form_peer.h"
#include "toolkit/win32/taskbar_window.h"

namespace tk::win32 {
namespace {

void UseCommonControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  // On failure the classes are still those that loading the library
  // registered; a control that cannot be made fails on its own, with its
  // error.
  InitCommonControlsEx(&controls);
}

// The end of the thread's COM apartment, which the first screen reader's
// request joins (accessibility_libraries.h).
struct ComApartmentEnd {
  ComApartmentEnd() = default;
  ComApartmentEnd(const ComApartmentEnd&) = delete;
  ComApartmentEnd& operator=(const ComApartmentEnd&) = delete;
  ~ComApartmentEnd() { LeaveComApartment(); }
};

// TColor holds 0x00BBGGRR, which is a COLORREF. The forms are filled with
// the button face (native_window.cpp), whose text colour is the button text.
SystemColors ReadFaceColors() {
  HIGHCONTRASTW highContrast{};
  highContrast.cbSize = sizeof highContrast;
  const bool read =
      SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) != 0;
  return {.face = TColor{GetSysColor(COLOR_BTNFACE)},
          .text = TColor{GetSysColor(COLOR_BTNTEXT)},
          .highContrast = read && (highContrast.dwFlags & HCF_HIGHCONTRASTON) != 0};
}

class Win32Backend final : public Backend {
 public:
  std::string ExecutablePath() override { return ReadExecutablePath(); }

  std::string ThousandsSeparator() override { return ReadThousandsSeparator(); }
  SystemColors ReadSystemColors() override { return ReadFaceColors(); }
  // As the input of the message being handled left it.
  bool PrimaryButtonDown() override { return GetKeyState(VK_LBUTTON) < 0; }

  void Initialize(const std::string& title) override {
    taskbar_ = std::make_unique<TaskbarWindow>(title);
  }

  std::optional<std::string> LoadResource(const std::string& name) override {
    return ReadLayoutResource(name);
  }

  std::unique_ptr<FormPeer> CreateForm(TForm& form) override {
    return std::make_unique<FormWindow>(form, taskbar_ ? taskbar_->Handle() : nullptr, fonts_);
  }

  void RunEventLoop() override {
    // The taskbar button appears with the main window, which the core has
    // just shown.
    if (taskbar_) {
      taskbar_->ShowButton();
    }
    RunMessageLoop();
  }

  void QuitEventLoop() override { PostQuitMessage(0); }

  void ShowMessageBox(const TForm* owner, const std::string& caption,
                      const std::string& text) override {
    const FormWindow* window = WindowOf(owner);
    RunMessageBox(window ? window->Handle() : nullptr, fonts_.Default(), caption, text);
  }

  ErrorChoice ShowErrorBox(const std::string& caption, const std::string& text) override {
    return RunErrorBox(GetActiveWindow(), caption, text);
  }

 private:
  // Declared first: the forms' windows, their accessible objects and fonts
  // are gone before the apartment and the fonts.
  ComApartmentEnd apartment_;
  FontSet fonts_;
  std::unique_ptr<TaskbarWindow> taskbar_;
};

}  // namespace
}  // namespace tk::win32

namespace tk {

std::unique_ptr<Backend> CreatePlatformBackend(int&, char**) {
  win32::UseCommonControls();
  win32::AdoptUserLocale();
  return std::make_unique<win32::Win32Backend>();
}

}  // namespace tk
