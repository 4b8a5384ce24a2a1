// Shows the toolkit's own prompt dialog, the message box of systems without
// the task dialog, so that the driver can look at it and dismiss it. Ends
// with 0 once it is dismissed.

#include "toolkit/win32/fonts.h"
#include "toolkit/win32/prompt_dialog.h"

int main() {
  tk::win32::FontSet fonts;
  tk::win32::RunPromptDialog(nullptr, fonts.Default(), L"pyrolune",
                             L"Do not enter a negative number");
  return 0;
}
