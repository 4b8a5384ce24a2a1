#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/core/form.h"

namespace tk {

// Every form class must find its layout among the program's resources.
extern bool RequireDerivedFormResource;

// One per process: owns the back end, the forms and the event loop.
class TApplication : public TComponent {
 public:
  void SetBackend(std::unique_ptr<Backend> backend);
  // Whether the primary mouse button is down now, as the back end reads it.
  bool PrimaryButtonDown() { return backend_->PrimaryButtonDown(); }

  // Reads the regional settings and sets up the application's own windows.
  void Initialize();
  const std::string& Title() const { return title_; }

  // Creates a form, setting `variable` before the form loads so that code run
  // while it loads can use it; on failure `variable` is reset and the failure
  // goes on. The first form becomes the main form.
  template <class Form>
  void CreateForm(Form*& variable) {
    auto form = std::make_unique<Form>();
    variable = form.get();
    AdoptForm(std::move(form), [&variable] { variable = nullptr; });
  }

  TForm* MainForm() const { return mainForm_; }
  const std::vector<TForm*>& Forms() const { return formOrder_; }

  // Shows the main form and handles events until Terminate; then destroys
  // every form.
  void Run();
  void Terminate();

  // Runs `handler`, reporting what escapes it in the error box.
  void Guarded(const std::function<void()>& handler);
  void HandleException(std::exception_ptr failure);

  // The modal message box: activation and focus come back afterwards to
  // where they were.
  void ShowMessage(const std::string& text);
  // Whether a modal box is up, the message box or the error box. Meanwhile no
  // form takes input, however it is reported (input.cpp), and every form that
  // is shown is disabled, so that its peer shows it locked out.
  bool ModalBoxUp() const { return boxesUp_ > 0; }

  // The form whose window is, or was last, the active one.
  TForm* ActiveForm() const { return activeForm_; }
  void SetActiveForm(TForm* form) { activeForm_ = form; }
  void ReadRegionalSettings();
  // Reads the system's colours again and shows every label in its colour for
  // them.
  void ReadSystemColors();
  const SystemColors& Colors() const { return systemColors_; }

  // Destroys the forms and the back end; for tests and the end of Run.
  void Shutdown();

 private:
  struct OwnedForm {
    std::unique_ptr<TForm> form;
    std::function<void()> resetVariable;
  };
  void AdoptForm(std::unique_ptr<TForm> form, std::function<void()> resetVariable);
  void DestroyForms();
  ErrorChoice ShowErrorBoxOutsideTopmostBand(const std::string& text);
  void RunModalBox(const std::function<void()>& box);
  void RestoreFocus(TForm* form);

  std::unique_ptr<Backend> backend_;
  std::string title_;
  SystemColors systemColors_;
  std::vector<OwnedForm> forms_;
  std::vector<TForm*> formOrder_;
  TForm* mainForm_ = nullptr;
  TForm* activeForm_ = nullptr;
  bool showingError_ = false;
  int boxesUp_ = 0;
};

extern TApplication Application;

// The message box of the running application.
void ShowMessage(const std::string& text);

}  // namespace tk
