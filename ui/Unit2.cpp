#include "ui/Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm("TForm2") {
  PublishControl("Label1", Label1);
  PublishControl("Label2", Label2);
  PublishControl("Label3", Label3);
  PublishControl("Memo1", Memo1);
  PublishControl("Memo2", Memo2);
  PublishControl("Memo3", Memo3);
  PublishControl("Memo4", Memo4);
}
