#include "toolkit/input.h"

#include "toolkit/application.h"

namespace tk::input {
namespace {

// A disabled form takes no input and no close request, whichever way the
// report came: a modal box is up, and input behind it would run handlers the
// box is still answering for. Native toolkits drop most of it themselves, but
// not all (assistive actions, a taskbar's Close).
bool TakesInput(const TForm& form) {
  return form.Enabled();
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
    Application.Guarded([&] { form.FocusControl(*next, next->FocusItem()); });
  }
  return true;
}

bool MoveSelection(TWinControl& control, Key key) {
  auto* group = dynamic_cast<TRadioGroup*>(&control);
  if (!group) {
    return false;
  }
  const int step = key == Key::Down || key == Key::Right ? 1 : -1;
  Application.Guarded([&] { group->StepSelection(step); });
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
  Application.Guarded([&] { control.Click(control.Form()->FocusedItem()); });
  return true;
}

}  // namespace

void FocusEntered(TWinControl& control, int item) {
  if (!TakesInput(*control.Form())) {
    return;
  }
  Application.SetActiveForm(control.Form());
  Application.Guarded([&] { control.Form()->NoteFocus(control, item); });
}

void MousePressed(TWinControl& control, int item) {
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
  Application.Guarded([&] { form.FocusControl(control, item >= 0 ? item : control.FocusItem()); });
}

void MouseReleased(TWinControl& control, int item, bool over) {
  TForm& form = *control.Form();
  if (!TakesInput(form)) {
    return;
  }
  const bool click = over && form.WasPressed(control, item);
  form.NotePress(nullptr, -1);
  if (click) {
    Application.Guarded([&] { control.Click(item); });
  }
}

void ClickedByTool(TWinControl& control, int item) {
  MousePressed(control, item);
  MouseReleased(control, item, true);
}

bool KeyPressed(TWinControl& control, Key key, KeyModifiers modifiers) {
  if (!TakesInput(*control.Form())) {
    return true;
  }
  if (key == Key::Tab) {
    return MoveFocusByTab(control, modifiers);
  }
  if (!NoModifiers(modifiers)) {
    return false;
  }
  if (IsArrow(key)) {
    return MoveSelection(control, key);
  }
  return ClickByKey(control, key);
}

void TextEdited(TWinControl& control, std::string utf8) {
  if (TakesInput(*control.Form())) {
    control.TextEdited(std::move(utf8));
  } else {
    control.RefuseEdit();
  }
}

void FormActivated(TForm& form) {
  if (!TakesInput(form)) {
    return;
  }
  Application.SetActiveForm(&form);
  if (TWinControl* focused = form.FocusedControl(); focused && focused->Peer()) {
    focused->Peer()->Focus(form.FocusedItem());
  }
}

void CloseRequested(TForm& form) {
  if (!TakesInput(form)) {
    return;
  }
  if (&form == Application.MainForm()) {
    Application.Terminate();
  } else {
    form.Hide();
  }
}

void RegionalSettingsChanged() {
  Application.ReadRegionalSettings();
}

}  // namespace tk::input
