// Implements Backend for a web page and CreatePlatformBackend: sets up the
// page's shared JavaScript state (the page elements by number, the report
// that is being handled, the reports the program's own actions cause), names the page
// after the application, and runs the event loop on the program's own stack:
// the loop waits for the page through Asyncify, so a handler can wait for a
// modal box on the same stack and only ever one call is paused.

#include <memory>

#include "toolkit/web/backend_parts.h"
#include "toolkit/web/form_peer.h"

// The page's side, in backend.js.
extern "C" {
void InstallPageState() noexcept;
int IsButtonDown() noexcept;
void NamePage(const char* title) noexcept;
}

namespace tk::web {
namespace {

class WebBackend final : public Backend {
 public:
  WebBackend() {
    InstallPage();
    WatchRegionalSettings();
    WatchTextMetrics();
  }

  // A page has no program file; the title comes from the program's name.
  std::string ExecutablePath() override { return "pyrolune"; }

  std::string ThousandsSeparator() override { return ReadThousandsSeparator(); }

  // The page's windows have a light face of their own (index.html), which
  // keeps every designed colour. Under forced colours the browser itself
  // draws every text and face in the system's colours; nothing of the page
  // may opt out of that.
  SystemColors ReadSystemColors() override { return {}; }

  bool PrimaryButtonDown() override { return IsButtonDown() != 0; }

  void Initialize(const std::string& title) override { NamePage(title.c_str()); }

  std::optional<std::string> LoadResource(const std::string& name) override {
    return ReadResource(name);
  }

  std::unique_ptr<FormPeer> CreateForm(TForm& form) override { return CreateFormPeer(form); }

  void RunEventLoop() override {
    while (!quitRequested_) {
      HandleNextReport();
    }
    quitRequested_ = false;
  }

  void QuitEventLoop() override { quitRequested_ = true; }

  void ShowMessageBox(const TForm* owner, const std::string& caption,
                      const std::string& text) override {
    RunMessageBox(owner, caption, text);
  }

  ErrorChoice ShowErrorBox(const std::string& caption, const std::string& text) override {
    return RunErrorBox(caption, text);
  }

 private:
  bool quitRequested_ = false;
};

}  // namespace

void InstallPage() {
  InstallPageState();
}

}  // namespace tk::web

namespace tk {

std::unique_ptr<Backend> CreatePlatformBackend(int&, char**) {
  return std::make_unique<web::WebBackend>();
}

}  // namespace tk
