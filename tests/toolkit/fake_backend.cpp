#include "tests/toolkit/fake_backend.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "toolkit/input.h"

namespace tk_test {
namespace {

// What a back end reads from a control when it creates the native one.
std::string TextOf(const tk::TControl& control) {
  if (const auto* label = dynamic_cast<const tk::TLabel*>(&control))
    return label->Caption();
  if (const auto* edit = dynamic_cast<const tk::TEdit*>(&control))
    return edit->Text();
  if (const auto* memo = dynamic_cast<const tk::TMemo*>(&control))
    return memo->Text();
  if (const auto* button = dynamic_cast<const tk::TButton*>(&control))
    return button->Caption();
  if (const auto* box = dynamic_cast<const tk::TCheckBox*>(&control))
    return box->Caption();
  if (const auto* group = dynamic_cast<const tk::TRadioGroup*>(&control))
    return group->Caption();
  if (const auto* panel = dynamic_cast<const tk::TPanel*>(&control))
    return panel->Caption();
  return {};
}

NativeControl InitialStateOf(const tk::TControl& control) {
  NativeControl native;
  native.text = TextOf(control);
  native.visible = control.Visible();
  native.box = control.Bounds();
  native.font = control.Font();
  if (const auto* box = dynamic_cast<const tk::TCheckBox*>(&control)) {
    native.checked = box->Checked();
  }
  if (const auto* group = dynamic_cast<const tk::TRadioGroup*>(&control)) {
    native.itemIndex = group->ItemIndex();
  }
  return native;
}

class FakeControlPeer : public tk::headless::ControlPeer {
 public:
  FakeControlPeer(FakeBackend& backend, tk::TControl& control)
      : backend_(backend), control_(control) {
    backend_.MakeControl(control);
  }

  void SetText(const std::string& utf8) override { Native().text = utf8; }
  void SetVisible(bool visible) override { Native().visible = visible; }
  void SetChecked(bool checked) override { Native().checked = checked; }
  void SetItemIndex(int index) override { Native().itemIndex = index; }
  void SelectAllText() override { ++Native().timesTextSelected; }
  void Announce(const std::string& utf8) override { Native().announced.push_back(utf8); }
  tk::TSize MeasureText(const std::string& utf8, const tk::TFont& font) override {
    return backend_.measureText(utf8, font);
  }
  void PlaceText(const tk::TRect& box, const tk::TFont& font) override {
    Native().box = box;
    Native().font = font;
  }
  void SetTextColor(tk::TColor color) override { Native().textColor = color; }
  int CaptionRoom(int) override { return backend_.captionRoom; }
  void SetCaptionFont(int item, const tk::TFont& font) override {
    Native().captionFonts[item] = font;
  }
  void Focus(int item, tk::FocusCause cause) override {
    auto& control = dynamic_cast<tk::TWinControl&>(control_);
    Native().focusCause = cause;
    backend_.NoteNativeFocus(control, item);
    if (backend_.echoesFocus) {
      tk::input::FocusEntered(control, item);
    }
  }

 private:
  NativeControl& Native() { return backend_.Control(control_); }

  FakeBackend& backend_;
  tk::TControl& control_;
};

class FakeFormPeer : public tk::headless::FormPeer {
 public:
  FakeFormPeer(FakeBackend& backend, tk::TForm& form) : backend_(backend), form_(form) {}

  std::unique_ptr<tk::ControlPeer> CreateControl(tk::TControl& control) override {
    return std::make_unique<FakeControlPeer>(backend_, control);
  }
  void Show() override {
    Native().visible = true;
    ++Native().timesShown;
    backend_.activeWindow = &form_;
    Log("shown");
  }
  void Hide() override {
    Native().visible = false;
    if (backend_.activeWindow == &form_) {
      backend_.activeWindow = nullptr;
    }
    Log("hidden");
  }
  void SetEnabled(bool enabled) override {
    Native().enabled = enabled;
    Log(enabled ? "enabled" : "disabled");
  }
  void SetStayOnTop(bool stayOnTop) override {
    Native().stayOnTop = stayOnTop;
    Log(stayOnTop ? "on top" : "not on top");
  }
  void Activate() override {
    backend_.activeWindow = &form_;
    Log("activated");
  }
  void Restore() override { Log("restored"); }

 private:
  NativeWindow& Native() { return backend_.Window(form_); }
  void Log(const std::string& what) { backend_.log.push_back(form_.Name() + " " + what); }

  FakeBackend& backend_;
  tk::TForm& form_;
};

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

tk::TSize FakeBackend::HalfHeightWide(const std::string& utf8, const tk::TFont& font) {
  // In 64 bits: the layout fuzzer gives any height.
  const long long height = font.Height != 0 ? std::llabs(font.Height) : 12;
  const auto characters =
      std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
  const auto fitting = [](long long value) {
    return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
  };
  return {fitting(characters * (height / 2)), fitting(height + 4)};
}

void FakeBackend::MakeControl(const tk::TControl& control) {
  NativeControl& native = controls_[&control];
  const int timesMade = native.timesMade;
  native = InitialStateOf(control);
  native.timesMade = timesMade + 1;
  native.madeInShownWindow = Window(*control.Form()).visible;
}

void FakeBackend::NoteNativeFocus(tk::TWinControl& control, int item) {
  focusedControl = &control;
  focusedItem = item;
}

std::unique_ptr<tk::FormPeer> FakeBackend::CreateForm(tk::TForm& form) {
  ++windowsCreated;
  return std::make_unique<FakeFormPeer>(*this, form);
}

void FakeBackend::RunEventLoop() {
  quitRequested = false;
  while (!quitRequested && !pendingEvents.empty()) {
    const std::function<void()> event = std::move(pendingEvents.front());
    pendingEvents.pop_front();
    event();
  }
}

void FakeBackend::ShowMessageBox(const tk::TForm* owner, const std::string& caption,
                                 const std::string& text) {
  const Box box{owner, caption, text};
  messageBoxes.push_back(box);
  log.push_back("message box");
  activeWindow = nullptr;
  if (whileMessageShown) {
    whileMessageShown(box);
  }
}

tk::ErrorChoice FakeBackend::ShowErrorBox(const std::string& caption, const std::string& text) {
  errorBoxes.push_back({nullptr, caption, text});
  log.push_back("error box");
  activeWindow = nullptr;
  if (whileErrorShown) {
    whileErrorShown();
  }
  return errorChoice;
}

std::map<std::string, std::string> ProgramLayouts() {
  const std::pair<const char*, const char*> files[] = {PYROLUNE_LAYOUT_RESOURCES};
  std::map<std::string, std::string> layouts;
  for (const auto& [name, path] : files) {
    layouts[name] = FileText(path);
  }
  return layouts;
}

}  // namespace tk_test
