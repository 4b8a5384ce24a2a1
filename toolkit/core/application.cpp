#include "toolkit/core/application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "calc/whole_number.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/exceptions.h"

namespace tk {

bool RequireDerivedFormResource = false;
TApplication Application;

namespace {

// After a failure the user chose not to continue from, nothing may run any
// more: no destructor, no further message.
[[noreturn]] void EndAfterError() {
  std::fflush(nullptr);
  std::_Exit(kExitAfterError);
}

std::string MessageOf(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown failure";
  }
}

bool IsAbort(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const EAbort&) {
    return true;
  } catch (...) {
    return false;
  }
}

// Both boxes' texts use "\n" between lines whatever the platform; back ends
// convert.
std::string NormaliseLineBreaks(std::string_view text) {
  std::string normalised;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      normalised += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
    } else {
      normalised += text[i];
    }
  }
  return normalised;
}

// The text of the error box for an exception's message.
std::string ErrorBoxText(std::string_view message) {
  std::string text = NormaliseLineBreaks(message);
  if (!text.empty() && !text.ends_with('.')) {
    text += '.';
  }
  return text +
         "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}

}  // namespace

std::string ApplicationTitleFromPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/:");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

void TApplication::SetBackend(std::unique_ptr<Backend> backend) {
  backend_ = std::move(backend);
}

void TApplication::Initialize() {
  ReadRegionalSettings();
  ReadSystemColors();
  title_ = ApplicationTitleFromPath(backend_->ExecutablePath());
  backend_->Initialize(title_);
}

void TApplication::ReadRegionalSettings() {
  SetThousandsSeparatorSource([this] { return backend_->ThousandsSeparator(); });
}

void TApplication::ReadSystemColors() {
  systemColors_ = backend_->ReadSystemColors();
  for (TForm* form : formOrder_) {
    for (const auto& control : form->Controls()) {
      if (control->Kind() == ControlKind::Label) {
        static_cast<TLabel&>(*control).ShowTextColor();
      }
    }
  }
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form, std::function<void()> resetVariable) {
  TForm* adopted = form.get();
  forms_.push_back({std::move(form), std::move(resetVariable)});
  formOrder_.push_back(adopted);
  adopted->SetOnTaskbar(!mainForm_);
  try {
    adopted->Load(*backend_);
  } catch (...) {
    formOrder_.pop_back();
    forms_.back().resetVariable();
    forms_.pop_back();
    throw;
  }
  if (!mainForm_) {
    mainForm_ = adopted;
  }
}

void TApplication::Run() {
  if (mainForm_) {
    mainForm_->Show();
  }
  backend_->RunEventLoop();
  DestroyForms();
}

void TApplication::Terminate() {
  backend_->QuitEventLoop();
}

void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    forms_.back().resetVariable();
    forms_.pop_back();
  }
  formOrder_.clear();
  mainForm_ = nullptr;
  activeForm_ = nullptr;
}

void TApplication::Shutdown() {
  DestroyForms();
  // The separator is asked of this back end only.
  SetThousandsSeparatorSource(nullptr);
  backend_.reset();
  title_.clear();
}

void TApplication::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    HandleException(std::current_exception());
  }
}

void TApplication::HandleException(std::exception_ptr failure) {
  if (IsAbort(failure)) {
    return;
  }
  if (showingError_) {
    EndAfterError();
  }
  TForm* active = activeForm_;
  showingError_ = true;
  const std::string text = ErrorBoxText(MessageOf(failure));
  RunModalBox([&] {
    if (ShowErrorBoxOutsideTopmostBand(text) == ErrorChoice::Cancel) {
      EndAfterError();
    }
  });
  showingError_ = false;
  RestoreFocus(active);
}

ErrorChoice TApplication::ShowErrorBoxOutsideTopmostBand(const std::string& text) {
  std::vector<TForm*> lowered;
  for (TForm* form : formOrder_) {
    if (form->FormStyle() == TFormStyle::fsSystemStayOnTop) {
      form->Peer()->SetStayOnTop(false);
      lowered.push_back(form);
    }
  }
  const ErrorChoice choice = backend_->ShowErrorBox(title_, text);
  for (TForm* form : lowered) {
    form->Peer()->SetStayOnTop(true);
  }
  return choice;
}

void TApplication::ShowMessage(const std::string& text) {
  TForm* owner = activeForm_ ? activeForm_ : mainForm_;
  RunModalBox([&] { backend_->ShowMessageBox(owner, title_, NormaliseLineBreaks(text)); });
  RestoreFocus(owner);
}

// One rule for both boxes: the shown forms that take input are disabled
// while the box is up and enabled again in reverse order after it, whatever
// the box or its back end makes of modality.
void TApplication::RunModalBox(const std::function<void()>& box) {
  std::vector<TForm*> disabled;
  for (TForm* form : formOrder_) {
    if (form->Visible() && form->Enabled()) {
      form->SetEnabled(false);
      disabled.push_back(form);
    }
  }
  ++boxesUp_;
  const auto enableAgain = [&] {
    --boxesUp_;
    std::for_each(disabled.rbegin(), disabled.rend(), [](TForm* form) { form->SetEnabled(true); });
  };
  try {
    box();
  } catch (...) {
    enableAgain();
    throw;
  }
  enableAgain();
}

// Under a box that is still up (the error box over the message box) nothing
// is given back yet: the last box to go gives it.
void TApplication::RestoreFocus(TForm* form) {
  if (!form || !form->Visible() || ModalBoxUp()) {
    return;
  }
  activeForm_ = form;
  form->Peer()->Activate();
  form->ReturnFocus();
}

void ShowMessage(const std::string& text) {
  Application.ShowMessage(text);
}

}  // namespace tk
