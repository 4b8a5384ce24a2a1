#pragma once

// Real input, as a user gives it: SendInput to the foreground window, so
// that focus changes and activation happen as they do for a user (messages
// posted to a control would skip them).

#include <windows.h>

#include <initializer_list>
#include <string_view>

namespace e2e {

// Makes the window the foreground window; false if it does not become so.
bool BringToForeground(HWND window);
// A left click at the centre of the window, or at a point of its client area.
void Click(HWND window);
void ClickAt(HWND window, POINT client);
// Presses and releases the key, with the modifier keys held down.
void PressKey(WORD virtualKey, std::initializer_list<WORD> modifiers = {});
void TypeText(std::wstring_view text);

}  // namespace e2e
