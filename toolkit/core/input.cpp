#include "toolkit/input.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "toolkit/core/application.h"

namespace tk::input {
namespace {

// While a modal box is up no form takes input or a close request, shown or
// hidden, whichever way the report came: input behind the box would run
// handlers the box is still answering for. Native toolkits drop most of it
// themselves, but not all (assistive actions, a taskbar's Close), and the page
// drops none. A disabled form takes none either.
bool TakesInput(const TForm& form) {
  return form.Enabled() && !Application.ModalBoxUp();
}

bool IsArrow(Key key) {
  return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

bool NoModifiers(KeyModifiers modifiers) {
  return !modifiers.shift && !modifiers.control && !modifiers.alt;
}

bool MoveFocusByTab(TWinControl& control, KeyModifiers modifiers) {
  if (modifiers.control || modifiers.alt) {
    return false;
  }
  TForm& form = *control.Form();
  if (TWinControl* next = form.NextTabStop(modifiers.shift)) {
    form.FocusControl(*next, next->FocusItem(), FocusCause::Keyboard);
  }
  return true;
}

bool ShownAndTakesInput(const TForm* form) {
  return form && form->Visible() && TakesInput(*form);
}

// F6 goes to the next shown window, Shift+F6 to the previous one, in the order
// the program made them. Past the last or the first the key is not the
// program's: the platform takes it on to what lies beyond its windows.
bool MoveToNextWindow(TWinControl& control, KeyModifiers modifiers) {
  if (modifiers.control || modifiers.alt) {
    return false;
  }
  const std::vector<TForm*>& forms = Application.Forms();
  std::vector<TForm*> shown;
  std::copy_if(forms.begin(), forms.end(), std::back_inserter(shown), ShownAndTakesInput);
  const auto at = std::find(shown.begin(), shown.end(), control.Form());
  if (at == shown.end()) {
    return false;
  }
  if (modifiers.shift ? at == shown.begin() : at + 1 == shown.end()) {
    return false;
  }
  (*(modifiers.shift ? at - 1 : at + 1))->Show();
  return true;
}

// The user asked to close the window: the main window ends the program, any
// other only hides.
void Close(TForm& form) {
  if (&form == Application.MainForm()) {
    Application.Terminate();
  } else {
    form.Hide();
  }
}

// Escape closes a secondary window, as its close box does; the main window
// keeps it, since closing that ends the program.
bool CloseByEscape(TWinControl& control) {
  TForm& form = *control.Form();
  if (&form == Application.MainForm()) {
    return false;
  }
  Close(form);
  return true;
}

bool MoveSelection(TWinControl& control, Key key) {
  auto* group = dynamic_cast<TRadioGroup*>(&control);
  if (!group) {
    return false;
  }
  group->StepSelection(key == Key::Down || key == Key::Right ? 1 : -1);
  return true;
}

// Space clicks buttons, check boxes and the focused radio item; Enter only
// buttons. Entries and memos keep both keys.
bool ClickByKey(TWinControl& control, Key key) {
  const ControlKind kind = control.Kind();
  const bool clicks =
      kind == ControlKind::Button ||
      (key == Key::Space && (kind == ControlKind::CheckBox || kind == ControlKind::RadioGroup));
  if (!clicks) {
    return false;
  }
  control.Click(control.Form()->FocusedItem());
  return true;
}

// The form that was active last, else the first shown one (the main form
// first); none while a modal box is up.
TForm* FormToActivate() {
  if (TForm* last = Application.ActiveForm(); ShownAndTakesInput(last)) {
    return last;
  }
  for (TForm* form : Application.Forms()) {
    if (ShownAndTakesInput(form)) {
      return form;
    }
  }
  return nullptr;
}

void Press(TWinControl& control, int item) {
  TForm& form = *control.Form();
  if (!TakesInput(form)) {
    return;
  }
  form.NotePress(&control, item);
  // A panel is a surface, not a place to work: a click on it leaves the focus
  // where it is, so the entry is not left either.
  if (control.Kind() == ControlKind::Panel) {
    return;
  }
  form.FocusControl(control, item >= 0 ? item : control.FocusItem(), FocusCause::Pointer);
}

bool UseKey(TWinControl& control, Key key, KeyModifiers modifiers) {
  if (!TakesInput(*control.Form())) {
    return true;
  }
  if (key == Key::Tab) {
    return MoveFocusByTab(control, modifiers);
  }
  if (key == Key::F6) {
    return MoveToNextWindow(control, modifiers);
  }
  if (!NoModifiers(modifiers)) {
    return false;
  }
  if (IsArrow(key)) {
    return MoveSelection(control, key);
  }
  if (key == Key::Escape) {
    return CloseByEscape(control);
  }
  return ClickByKey(control, key);
}

}  // namespace

void FocusEntered(TWinControl& control, int item) {
  Application.Guarded([&] {
    if (!TakesInput(*control.Form())) {
      return;
    }
    Application.SetActiveForm(control.Form());
    control.Form()->NoteFocus(control, item);
  });
}

bool MousePressed(TWinControl& control, int item) {
  TForm& form = *control.Form();
  Application.Guarded([&] { Press(control, item); });
  // A box that the focus change opened may have taken the release.
  if (TakesInput(form) && Application.PrimaryButtonDown()) {
    return true;
  }
  form.NotePress(nullptr, -1);
  return false;
}

void MouseReleased(TWinControl& control, int item, bool over) {
  Application.Guarded([&] {
    TForm& form = *control.Form();
    if (!TakesInput(form)) {
      return;
    }
    const bool click = over && form.WasPressed(control, item);
    form.NotePress(nullptr, -1);
    if (click) {
      control.Click(item);
    }
  });
}

// No mouse button is down: a box that the press opens takes no release.
void ClickedByTool(TWinControl& control, int item) {
  Application.Guarded([&] { Press(control, item); });
  MouseReleased(control, item, true);
}

// A key whose handler failed was still the core's: the back end drops it.
bool KeyPressed(TWinControl& control, Key key, KeyModifiers modifiers) {
  bool used = true;
  Application.Guarded([&] { used = UseKey(control, key, modifiers); });
  return used;
}

void TextEdited(TWinControl& control, std::string utf8) {
  Application.Guarded([&] {
    if (TakesInput(*control.Form())) {
      control.TextEdited(std::move(utf8));
    } else {
      control.RefuseEdit();
    }
  });
}

void FormActivated(TForm& form) {
  Application.Guarded([&] {
    if (!TakesInput(form)) {
      return;
    }
    Application.SetActiveForm(&form);
    form.ReturnFocus();
  });
}

void CloseRequested(TForm& form) {
  Application.Guarded([&] {
    if (TakesInput(form)) {
      Close(form);
    }
  });
}

void WindowStateChanged(TForm& form, WindowState state) {
  Application.Guarded([&] {
    // Both border styles are fixed frames: the window keeps its designed
    // size and place.
    if (state == WindowState::Maximized || state == WindowState::FullScreen) {
      form.Peer()->Restore();
    }
    form.NoteMinimized(state == WindowState::Minimized);
  });
}

void ApplicationActivated() {
  Application.Guarded([] {
    if (TForm* form = FormToActivate()) {
      form->Peer()->Activate();
    }
  });
}

void ApplicationCloseRequested() {
  if (TForm* main = Application.MainForm()) {
    CloseRequested(*main);
  }
}

void BackEndFailed(std::exception_ptr failure) {
  Application.HandleException(failure);
}

void RegionalSettingsChanged() {
  Application.Guarded([] { Application.ReadRegionalSettings(); });
}

void SystemColorsChanged() {
  Application.Guarded([] { Application.ReadSystemColors(); });
}

void TextMetricsChanged() {
  Application.Guarded([] {
    for (TForm* form : Application.Forms()) {
      for (const auto& control : form->Controls()) {
        control->FitText();
      }
    }
  });
}

}  // namespace tk::input
