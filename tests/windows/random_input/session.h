#pragma once

// The random user at work on a running Pyrolune: each action sends real
// input (SendInput) the way a person would, tells the model what it did,
// then settles: answers every box the model expects, judging it first, and
// waits until the windows show what the model says, or fails.

#include <windows.h>

#include <string>

#include "tests/windows/e2e/app_process.h"
#include "tests/windows/random_input/calculator_model.h"
#include "tests/windows/random_input/entry_texts.h"
#include "tests/windows/random_input/journal.h"
#include "tests/windows/random_input/program_windows.h"

namespace random_input {

class Session {
 public:
  Session(const e2e::AppProcess& app, std::wstring separator, Journal& journal, Random& rng);

  // One random action, settled and checked.
  void RandomAction();
  // Makes the program refuse a text, which brings back the last accepted
  // entry and its selections for the check to see.
  void Checkpoint();
  // Closes the calculator as a user does; the program must end with 0.
  void Close();

 private:
  using Action = void (Session::*)();
  struct WeightedAction {
    Action action;
    int weight;
    const char* name;
  };

  // The actions.
  void TypeIntoEntry();
  void EmptyEntry();
  void TabKey();
  void ClickAnything();
  void ArrowsInAGroup();
  void ArrowAnywhere();
  void SpaceOrEnter();
  void PressATabStop();
  void ToggleStayOnTop();
  void OpenFormulae();
  void CloseFormulae();
  void TypeIntoMemo();
  void SwitchWindows();

  // Input, each recorded before it is sent; the model hears of it too.
  void ClickCalculator(Control control);
  void ClickCalculatorAt(POINT client);
  void ClickFormulae();
  void PressKey(const std::string& name, WORD key, std::initializer_list<WORD> modifiers = {});
  void Type(const std::wstring& text);
  void PlaceCaretAndType(const std::wstring& text);
  void Activate(HWND window, const char* name);

  // Settling and judging.
  void Settle();
  void AwaitBox(const std::wstring& expected);
  void AnswerBox(const OpenBox& box);
  std::string SendAnswer(const OpenBox& box);
  void JudgeBox(const OpenBox& box, const std::wstring& expected);
  void WaitForNoBox();
  void Responds();
  void CheckWindows();
  std::string Mismatch() const;

  POINT RandomPointIn(HWND window, HWND relativeTo);
  POINT RandomClientPoint(HWND window);
  bool CalculatorInFront() const { return front_ == windows_.Calculator(); }

  const e2e::AppProcess& app_;
  ProgramWindows windows_;
  CalculatorModel model_;
  Journal& journal_;
  Random& rng_;
  // What the model keeps beside the calculator: the window in front, whether
  // the formulae window is shown, and the memos' texts.
  HWND front_;
  bool formulaeShown_ = false;
  std::array<std::wstring, 4> memoTexts_;
  // Extra time the next check allows for typed characters still arriving.
  DWORD typingMs_ = 0;
};

}  // namespace random_input
