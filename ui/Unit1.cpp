#include "ui/Unit1.h"

#include "calc/temperature.h"
#include "calc/whole_number.h"
#include "toolkit/core/application.h"
#include "ui/Unit2.h"

TForm1* Form1 = nullptr;
std::int32_t SavedWavelength = 0;
std::int32_t SavedScaleIndex = 0;
std::int32_t SavedUnitIndex = 0;

TForm1::TForm1() : TForm("TForm1") {
  PublishControl("Button1", Button1);
  PublishControl("Button2", Button2);
  PublishControl("CheckBox1", CheckBox1);
  PublishControl("Edit1", Edit1);
  PublishControl("Label1", Label1);
  PublishControl("Label2", Label2);
  PublishControl("Label3", Label3);
  PublishControl("lblDegrees", lblDegrees);
  PublishControl("lblTemperature", lblTemperature);
  PublishControl("Panel1", Panel1);
  PublishControl("RadioGroup1", RadioGroup1);
  PublishControl("RadioGroup2", RadioGroup2);
  PublishHandler("Button1Click", &TForm1::Button1Click);
  PublishHandler("Button2Click", &TForm1::Button2Click);
  PublishHandler("CheckBox1Change", &TForm1::CheckBox1Change);
  PublishHandler("Edit1Exit", &TForm1::Edit1Exit);
  PublishHandler("FormCreate", &TForm1::FormCreate);
  PublishHandler("RadioGroup1Click", &TForm1::RadioGroup1Click);
  PublishHandler("RadioGroup2Click", &TForm1::RadioGroup2Click);
}

void TForm1::FormCreate(tk::TObject*) {
  SavedWavelength = 0;
  Edit1->SetText("0");
  SavedScaleIndex = 0;
  SavedUnitIndex = 0;
  lblDegrees->SetVisible(false);
}

void TForm1::Button1Click(tk::TObject*) {
  std::int32_t wavelength = 0;
  try {
    wavelength = ParseWholeNumber(Edit1->Text());
  } catch (...) {
    RejectEntry();
    return;
  }
  if (wavelength == 0) {
    lblTemperature->SetCaption("0");
  } else if (wavelength < 0) {
    tk::ShowMessage("Do not enter a negative number");
  } else {
    ShowTemperatureFor(wavelength);
  }
}

// Each assignment of a selection below may run the calculation again, nested,
// on the text already put back.
void TForm1::RejectEntry() {
  tk::ShowMessage(Edit1->Text() + " is not a valid whole number");
  Edit1->SetText(FormatWholeNumber(SavedWavelength));
  RadioGroup1->SetItemIndex(SavedScaleIndex);
  RadioGroup2->SetItemIndex(SavedUnitIndex);
}

void TForm1::ShowTemperatureFor(std::int32_t wavelength) {
  const auto scale = static_cast<TemperatureScale>(RadioGroup1->ItemIndex());
  const auto unit = static_cast<WavelengthUnit>(RadioGroup2->ItemIndex());
  const std::int32_t temperature = ComputeTemperature(wavelength, unit, scale);
  lblDegrees->SetVisible(scale != TemperatureScale::Kelvin);
  SavedWavelength = wavelength;
  SavedScaleIndex = RadioGroup1->ItemIndex();
  SavedUnitIndex = RadioGroup2->ItemIndex();
  lblTemperature->SetCaption(FormatTemperature(temperature));
}

void TForm1::Edit1Exit(tk::TObject*) {
  Button1Click(this);
}

void TForm1::RadioGroup1Click(tk::TObject*) {
  Button1Click(this);
}

void TForm1::RadioGroup2Click(tk::TObject*) {
  Button1Click(this);
}

void TForm1::CheckBox1Change(tk::TObject*) {
  SetFormStyle(CheckBox1->Checked() ? tk::TFormStyle::fsSystemStayOnTop : tk::TFormStyle::fsNormal);
}

void TForm1::Button2Click(tk::TObject*) {
  Form2->Show();
}
