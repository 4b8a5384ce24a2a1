#include "tests/toolkit/probe_form.h"

namespace tk_test {

const char* const kProbeLayout = R"(Probe: TProbeForm {
  Caption = "Probe"
  ClientWidth = 200
  ClientHeight = 120
  Edit1: TEdit {
    TabOrder = 0
    OnExit = Probe
  }
  Button1: TButton {
    Caption = "Go"
    TabOrder = 1
    OnClick = Probe
  }
  CheckBox1: TCheckBox {
    Caption = "Check"
    TabOrder = 2
    OnChange = Probe
  }
  RadioGroup1: TRadioGroup {
    Height = 80
    ClientWidth = 96
    ClientHeight = 60
    Items = ["A", "B", "C"]
    ItemIndex = 0
    TabOrder = 3
    OnClick = Probe
  }
}
)";

TProbeForm::TProbeForm() : TForm("TProbeForm") {
  PublishControl("Edit1", Edit1);
  PublishControl("Button1", Button1);
  PublishControl("CheckBox1", CheckBox1);
  PublishControl("RadioGroup1", RadioGroup1);
  PublishHandler("Probe", &TProbeForm::Probe);
}

void TProbeForm::Probe(tk::TObject* Sender) {
  events.push_back(dynamic_cast<tk::TComponent&>(*Sender).Name());
  if (reaction) {
    reaction(Sender);
  }
}

}  // namespace tk_test
