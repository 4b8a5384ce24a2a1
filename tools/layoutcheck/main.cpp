// layoutcheck FILE...: loads each window layout into its form class the way
// the program does, with no windows behind it, and reports the first fault of
// each file as FILE:LINE: PROBLEM. The build runs it so that a broken layout
// never reaches a program.

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "toolkit/application.h"
#include "toolkit/exceptions.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

class NoControl : public tk::ControlPeer {
 public:
  void SetText(const std::string&) override {}
  void SetVisible(bool) override {}
  void Focus(int) override {}
  void SetChecked(bool) override {}
  void SetItemIndex(int) override {}
  tk::TSize MeasureText(const std::string&, const tk::TFont&) override { return {}; }
  void PlaceText(const tk::TRect&, const tk::TFont&) override {}
};

class NoWindow : public tk::FormPeer {
 public:
  std::unique_ptr<tk::ControlPeer> CreateControl(tk::TControl&) override {
    return std::make_unique<NoControl>();
  }
  void Show() override {}
  void Hide() override {}
  void SetEnabled(bool) override {}
  void SetStayOnTop(bool) override {}
  void Activate() override {}
};

// Serves one file as whichever layout the form asks for.
class FileBackend : public tk::Backend {
 public:
  explicit FileBackend(std::string layout) : layout_(std::move(layout)) {}
  std::string ExecutablePath() override { return "layoutcheck"; }
  std::string ThousandsSeparator() override { return ","; }
  void Initialize(const std::string&) override {}
  std::optional<std::string> LoadResource(const std::string&) override { return layout_; }
  std::unique_ptr<tk::FormPeer> CreateForm(tk::TForm&) override {
    return std::make_unique<NoWindow>();
  }
  void RunEventLoop() override {}
  void QuitEventLoop() override {}
  void ShowMessageBox(const tk::TForm*, const std::string&, const std::string&) override {}
  tk::ErrorChoice ShowErrorBox(const std::string&, const std::string&) override {
    return tk::ErrorChoice::Ok;
  }

 private:
  std::string layout_;
};

template <class Form>
void Load(Form*& variable, const std::string& layout) {
  tk::Application.SetBackend(std::make_unique<FileBackend>(layout));
  tk::Application.CreateForm(variable);
  tk::Application.Shutdown();
}

// The form class named on the layout's first component line.
void LoadAsItsClass(const std::string& layout, const std::string& path) {
  const tk::LayoutNode root = tk::ParseLayout(layout, path);
  if (root.className == "TForm1") {
    Load(Form1, layout);
  } else if (root.className == "TForm2") {
    Load(Form2, layout);
  } else {
    throw tk::ELayoutError(path, root.line, "expected TForm1 or TForm2, found " + root.className);
  }
}

bool Check(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  std::ostringstream layout;
  layout << file.rdbuf();
  try {
    LoadAsItsClass(layout.str(), path);
    return true;
  } catch (const tk::ELayoutError& error) {
    std::cerr << path << ":" << error.Line() << ": " << error.Problem() << "\n";
  } catch (const std::exception& error) {
    std::cerr << path << ": " << error.what() << "\n";
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  tk::RequireDerivedFormResource = true;
  bool allGood = argc > 1;
  for (int i = 1; i < argc; ++i) {
    allGood = Check(argv[i]) && allGood;
  }
  return allGood ? 0 : 1;
}
