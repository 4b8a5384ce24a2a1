#include "tests/windows/e2e/user_input.h"

#include <cstdlib>
#include <vector>

#include "tests/windows/e2e/native_ui.h"

namespace e2e {
namespace {

INPUT KeyInput(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT CharacterInput(wchar_t character, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = character;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

INPUT ButtonInput(DWORD flag) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flag;
  return input;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

bool BringToForeground(HWND window) {
  SetForegroundWindow(window);
  return WaitUntil([&] { return GetForegroundWindow() == window; });
}

void Click(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  ClickAt(window, {rect.right / 2, rect.bottom / 2});
}

void ClickAt(HWND window, POINT client) {
  ClientToScreen(window, &client);
  // Two clicks within the double-click time and rectangle make a double click,
  // which is not what the tests mean by two clicks.
  static POINT lastSpot{-100, -100};
  static ULONGLONG lastTime = 0;
  if (std::abs(client.x - lastSpot.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
      std::abs(client.y - lastSpot.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2) {
    const ULONGLONG due = lastTime + GetDoubleClickTime() + 50;
    const ULONGLONG now = GetTickCount64();
    if (now < due) {
      Sleep(static_cast<DWORD>(due - now));
    }
  }
  SetCursorPos(client.x, client.y);
  Send({ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP)});
  lastSpot = client;
  lastTime = GetTickCount64();
}

void PressKey(WORD virtualKey, std::initializer_list<WORD> modifiers) {
  std::vector<INPUT> inputs;
  for (const WORD modifier : modifiers) {
    inputs.push_back(KeyInput(modifier, false));
  }
  inputs.push_back(KeyInput(virtualKey, false));
  inputs.push_back(KeyInput(virtualKey, true));
  for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
    inputs.push_back(KeyInput(*modifier, true));
  }
  Send(inputs);
}

void TypeText(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (const wchar_t character : text) {
    inputs.push_back(CharacterInput(character, false));
    inputs.push_back(CharacterInput(character, true));
  }
  Send(inputs);
}

}  // namespace e2e
