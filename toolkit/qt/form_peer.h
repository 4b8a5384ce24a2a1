#pragma once

// A form's native window: a top-level QWidget on whose surface the labels
// lie, with every windowed control as a child above them. It and its
// children are made when the form is first shown.

#include <memory>

#include <QWidget>

#include "toolkit/backend.h"

namespace tk {
class TForm;
}

namespace tk::qt {

class FormWindow final : public QWidget {
 public:
  explicit FormWindow(TForm& form);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The core moves the focus between controls; Qt's own tab chain never does.
  bool focusNextPrevChild(bool next) override;

 private:
  TForm& form_;
};

std::unique_ptr<FormPeer> CreateFormPeer(TForm& form);

// The window of a form created by this back end; null for any other, and
// before the form is first shown.
FormWindow* WindowOf(const TForm* form);

}  // namespace tk::qt
