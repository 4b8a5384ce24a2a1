#pragma once

// A window whose every event runs one probe handler, so that tests can watch
// the toolkit core's guarantees apart from the calculator's own handlers.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/core/form.h"

namespace tk_test {

class TProbeForm : public tk::TForm {
 public:
  TProbeForm();

  tk::TEdit* Edit1 = nullptr;
  tk::TButton* Button1 = nullptr;
  tk::TCheckBox* CheckBox1 = nullptr;
  tk::TRadioGroup* RadioGroup1 = nullptr;

  // Names of the controls whose events ran, in order.
  std::vector<std::string> events;
  // Runs after the event is recorded, e.g. to throw.
  std::function<void(tk::TObject* Sender)> reaction;

  void Probe(tk::TObject* Sender);
};

// Its layout, as the resource "TPROBEFORM".
extern const char* const kProbeLayout;

}  // namespace tk_test
