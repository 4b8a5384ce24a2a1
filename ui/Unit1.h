#pragma once

#include <cstdint>

#include "toolkit/core/form.h"

// The calculator window: the wavelength entry, the two selection groups, the
// result and the buttons. Its layout is the resource "TFORM1".
class TForm1 : public tk::TForm {
 public:
  TForm1();

  tk::TButton* Button1 = nullptr;
  tk::TButton* Button2 = nullptr;
  tk::TCheckBox* CheckBox1 = nullptr;
  tk::TEdit* Edit1 = nullptr;
  tk::TLabel* Label1 = nullptr;
  tk::TLabel* Label2 = nullptr;
  tk::TLabel* Label3 = nullptr;
  tk::TLabel* lblDegrees = nullptr;
  tk::TLabel* lblTemperature = nullptr;
  tk::TPanel* Panel1 = nullptr;
  tk::TRadioGroup* RadioGroup1 = nullptr;
  tk::TRadioGroup* RadioGroup2 = nullptr;

  void Button1Click(tk::TObject* Sender);
  void Button2Click(tk::TObject* Sender);
  void CheckBox1Change(tk::TObject* Sender);
  void Edit1Exit(tk::TObject* Sender);
  void FormCreate(tk::TObject* Sender);
  void RadioGroup1Click(tk::TObject* Sender);
  void RadioGroup2Click(tk::TObject* Sender);

 private:
  void RejectEntry();
  void ShowTemperatureFor(std::int32_t wavelength);
};

extern TForm1* Form1;

// The last entry that produced a temperature, with the selections it was
// computed under; put back when a later entry cannot be read.
extern std::int32_t SavedWavelength;
extern std::int32_t SavedScaleIndex;
extern std::int32_t SavedUnitIndex;
