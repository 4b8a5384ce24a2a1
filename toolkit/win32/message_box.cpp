// Implements the modal boxes for Win32. The message box is a task dialog
// (TaskDialogIndirect of the version 6 common controls, found at run time so
// that the program still starts where it is missing): no main instruction,
// the message as content, one custom button (id 1, "&OK") as the default,
// cancellation allowed, default width, centred on its monitor, owned by the
// given form's window; where there is no task dialog, the toolkit's own
// prompt dialog. The error box is MessageBoxW with the error icon, OK (the
// default) and Cancel, owned by the active window. The core disables every
// form while either box is up (EnableWindow, form_peer.cpp) and brings
// activation and focus back afterwards.

#include <windows.h>

#include <commctrl.h>

#include "toolkit/win32/backend_parts.h"
#include "toolkit/win32/prompt_dialog.h"

namespace tk::win32 {
namespace {

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

TaskDialogIndirectFunction FindTaskDialog() {
  HMODULE commonControls = GetModuleHandleW(L"comctl32.dll");
  if (!commonControls) {
    return nullptr;
  }
  // Through void(*)(): GetProcAddress gives every function one type.
  return reinterpret_cast<TaskDialogIndirectFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(commonControls, "TaskDialogIndirect")));
}

// False when the task dialog is missing or could not be shown.
bool RunTaskDialog(HWND owner, const std::wstring& caption, const std::wstring& text) {
  const TaskDialogIndirectFunction taskDialog = FindTaskDialog();
  if (!taskDialog) {
    return false;
  }
  constexpr int kOkButton = 1;
  const TASKDIALOG_BUTTON ok{kOkButton, L"&OK"};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.hwndParent = owner;
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
  config.pszWindowTitle = caption.c_str();
  config.pszContent = text.c_str();
  config.cButtons = 1;
  config.pButtons = &ok;
  config.nDefaultButton = kOkButton;
  return SUCCEEDED(taskDialog(&config, nullptr, nullptr, nullptr));
}

}  // namespace

void RunMessageBox(HWND owner, HFONT font, const std::string& caption, const std::string& text) {
  const std::wstring wideCaption = Widen(caption);
  const std::wstring wideText = Widen(WithCrLf(text));
  if (!RunTaskDialog(owner, wideCaption, wideText)) {
    RunPromptDialog(owner, font, wideCaption, wideText);
  }
}

ErrorChoice RunErrorBox(HWND owner, const std::string& caption, const std::string& text) {
  const int answer = MessageBoxW(owner, Widen(WithCrLf(text)).c_str(), Widen(caption).c_str(),
                                 MB_ICONERROR | MB_OKCANCEL | MB_DEFBUTTON1);
  // A box that cannot be shown ends the program like Cancel.
  return answer == IDOK ? ErrorChoice::Ok : ErrorChoice::Cancel;
}

}  // namespace tk::win32
