#pragma once

#include "toolkit/core/form.h"

// The formulae window: fixed texts, no behaviour of its own. Its layout is
// the resource "TFORM2".
class TForm2 : public tk::TForm {
 public:
  TForm2();

  tk::TLabel* Label1 = nullptr;
  tk::TLabel* Label2 = nullptr;
  tk::TLabel* Label3 = nullptr;
  tk::TMemo* Memo1 = nullptr;
  tk::TMemo* Memo2 = nullptr;
  tk::TMemo* Memo3 = nullptr;
  tk::TMemo* Memo4 = nullptr;
};

extern TForm2* Form2;
