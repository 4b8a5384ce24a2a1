#pragma once

// A back end with no screen and no user, for programs that build windows
// without showing them: the build's layout check and the layout fuzzer. Its
// peers take whatever the core pushes and show nothing; the event loop returns
// at once and every box is answered with OK at once. The tests' recording
// fake derives from these classes, so a call added to the seam gets its quiet
// answer here, once.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/backend.h"

namespace tk::headless {

class ControlPeer : public tk::ControlPeer {
 public:
  void SetText(const std::string&) override {}
  void SetVisible(bool) override {}
  // With no screen, every text fits anywhere (MeasureText's default): the
  // labels keep their boxes.
};

class FormPeer : public tk::FormPeer {
 public:
  std::unique_ptr<tk::ControlPeer> CreateControl(TControl& control) override;
  void Show() override {}
  void Hide() override {}
  void SetEnabled(bool) override {}
  void SetStayOnTop(bool) override {}
  void Activate() override {}
};

class Backend : public tk::Backend {
 public:
  // The environment the core reads, set by the caller beforehand.
  std::string executablePath = "pyrolune";
  std::string thousandsSeparator = ",";
  SystemColors systemColors;
  // The program's resources by name, such as a layout under "TFORM1".
  std::map<std::string, std::string> resources;

  std::string ExecutablePath() override { return executablePath; }
  std::string ThousandsSeparator() override { return thousandsSeparator; }
  SystemColors ReadSystemColors() override { return systemColors; }
  // Nobody holds a mouse.
  bool PrimaryButtonDown() override { return false; }
  void Initialize(const std::string&) override {}
  std::optional<std::string> LoadResource(const std::string& name) override;
  std::unique_ptr<tk::FormPeer> CreateForm(TForm& form) override;
  void RunEventLoop() override {}
  void QuitEventLoop() override {}
  void ShowMessageBox(const TForm*, const std::string&, const std::string&) override {}
  ErrorChoice ShowErrorBox(const std::string&, const std::string&) override {
    return ErrorChoice::Ok;
  }
};

}  // namespace tk::headless
