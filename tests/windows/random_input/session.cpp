#include "tests/windows/random_input/session.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "tests/windows/e2e/calculator_labels.h"
#include "tests/windows/e2e/label_pixels.h"
#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/user_input.h"
#include "tests/windows/random_input/oracle.h"
#include "tests/windows/random_input/rules.h"

namespace random_input {
namespace {

// How long the program may take to answer or to show what it must: more is
// a freeze.
constexpr DWORD kResponseMs = 5000;
// And for each character typed: under load Wine takes tens of milliseconds
// over one, and a long text may still be arriving when the check starts.
constexpr DWORD kPerCharacterMs = 50;
constexpr std::wstring_view kMemoTypable = L"0123456789 abcxyz+-=";

std::string NameOf(Control control) {
  switch (control) {
    case Control::Entry:
      return "the entry";
    case Control::Calculate:
      return "Calculate";
    case Control::StayOnTop:
      return "Stay on top";
    case Control::Formulae:
      return "Formulae";
    case Control::Surface:
      return "the window's surface";
    default: {
      const auto [group, item] = GroupItemOf(control);
      return Utf8((group == 0 ? Scales() : Units()).at(static_cast<std::size_t>(item)));
    }
  }
}

// The middle of a window's close box, found the way the system finds it: by
// hit-testing along the middle of the caption, from the right.
POINT CloseBoxPoint(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT clientTop{0, 0};
  ClientToScreen(window, &clientTop);
  const LONG y = (outer.top + clientTop.y) / 2;
  LONG right = -1;
  for (LONG x = outer.right - 1; x > outer.left; --x) {
    DWORD_PTR hit = HTNOWHERE;
    SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, kResponseMs,
                        &hit);
    if (hit == HTCLOSE && right < 0) {
      right = x;
    } else if (hit != HTCLOSE && right >= 0) {
      POINT middle{(x + 1 + right) / 2, y};
      ScreenToClient(window, &middle);
      return middle;
    }
  }
  throw std::runtime_error("the formulae window has no close box");
}

bool RunsUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

std::string Quoted(const std::wstring& text) {
  std::string quoted = "\"";
  quoted += Utf8(text);
  quoted += '"';
  return quoted;
}

}  // namespace

Session::Session(const e2e::AppProcess& app, std::wstring separator, Journal& journal, Random& rng)
    : app_(app),
      windows_(app),
      model_(std::move(separator)),
      journal_(journal),
      rng_(rng),
      front_(windows_.Calculator()) {
  journal_.Check(e2e::BringToForeground(windows_.Calculator()),
                 "the calculator does not come to the front");
  CheckWindows();
}

void Session::RandomAction() {
  static constexpr WeightedAction kActions[] = {
      {&Session::TypeIntoEntry, 24, "type into the entry"},
      {&Session::EmptyEntry, 2, "empty the entry"},
      {&Session::TabKey, 10, "Tab"},
      {&Session::ClickAnything, 22, "click anything"},
      {&Session::ArrowsInAGroup, 8, "arrows in a group"},
      {&Session::ArrowAnywhere, 3, "an arrow anywhere"},
      {&Session::SpaceOrEnter, 5, "Space or Enter"},
      {&Session::PressATabStop, 6, "press a tab stop"},
      {&Session::ToggleStayOnTop, 3, "toggle Stay on top"},
      {&Session::OpenFormulae, 3, "open the formulae"},
      {&Session::CloseFormulae, 3, "close the formulae"},
      {&Session::TypeIntoMemo, 3, "type into a memo"},
      {&Session::SwitchWindows, 4, "switch windows"},
  };
  int total = 0;
  for (const WeightedAction& action : kActions) {
    total += action.weight;
  }
  long long pick = Between(rng_, 0, total - 1);
  for (const WeightedAction& action : kActions) {
    pick -= action.weight;
    if (pick < 0) {
      journal_.Note(action.name);
      (this->*action.action)();
      Settle();
      journal_.CountAction();
      return;
    }
  }
}

void Session::Checkpoint() {
  ClickCalculator(Control::Entry);
  Settle();
  const std::wstring refused = RefusedText(rng_);
  PressKey("End", VK_END);
  PressKey("Shift+Home", VK_HOME, {VK_SHIFT});
  Type(refused);
  model_.TypeIntoEntry(refused);
  Settle();
  switch (Between(rng_, 0, 2)) {
    case 0:
      PressKey("Tab", VK_TAB);
      model_.Tab(false);
      break;
    case 1:
      PressKey("Shift+Tab", VK_TAB, {VK_SHIFT});
      model_.Tab(true);
      break;
    default:
      ClickCalculator(Control::Calculate);
      break;
  }
  Settle();
  journal_.CountCheckpoint();
}

void Session::Close() {
  Activate(windows_.Calculator(), "calculator");
  Settle();
  PressKey("Alt+F4", VK_F4, {VK_MENU});
  const std::optional<DWORD> code = app_.WaitForExit(10000);
  journal_.Check(code.has_value(), "the program did not end within 10 s of Alt+F4");
  journal_.Check(*code == 0, "the program exited with code " + std::to_string(*code));
}

// --- The actions ------------------------------------------------------------

void Session::TypeIntoEntry() {
  if (Chance(rng_, 0.85)) {
    ClickCalculator(Control::Entry);
    Settle();
  }
  // Characters typed at a button change nothing the check could wait for,
  // so an activation sent next might overtake them.
  if (CalculatorInFront() && model_.Focus() == Control::Entry) {
    PlaceCaretAndType(RandomEntryText(rng_));
  }
}

void Session::EmptyEntry() {
  ClickCalculator(Control::Entry);
  Settle();
  PressKey("End", VK_END);
  PressKey("Shift+Home", VK_HOME, {VK_SHIFT});
  PressKey("Delete", VK_DELETE);
  model_.TypeIntoEntry(L"");
}

void Session::TabKey() {
  const bool backwards = Chance(rng_, 0.5);
  PressKey(backwards ? "Shift+Tab" : "Tab", VK_TAB,
           backwards ? std::initializer_list<WORD>{VK_SHIFT} : std::initializer_list<WORD>{});
  if (CalculatorInFront()) {
    model_.Tab(backwards);
  }
}

void Session::ClickAnything() {
  if (Chance(rng_, 0.6)) {
    static constexpr Control kControls[] = {
        Control::Entry,  Control::Calculate, Control::StayOnTop, Control::Scale0, Control::Scale1,
        Control::Scale2, Control::Formulae,  Control::Unit0,     Control::Unit1};
    ClickCalculator(kControls[Between(rng_, 0, std::size(kControls) - 1)]);
    return;
  }
  // Anywhere at all: labels, the rule, the group frames, the bare surface.
  ClickCalculatorAt(RandomClientPoint(windows_.Calculator()));
}

void Session::ArrowsInAGroup() {
  const int group = static_cast<int>(Between(rng_, 0, 1));
  ClickCalculator(ItemControl(group, static_cast<int>(Between(rng_, 0, group == 0 ? 2 : 1))));
  Settle();
  for (long long arrows = Between(rng_, 1, 4); arrows > 0; --arrows) {
    ArrowAnywhere();
    Settle();
  }
}

void Session::ArrowAnywhere() {
  static constexpr std::pair<WORD, const char*> kArrows[] = {
      {VK_UP, "Up"}, {VK_DOWN, "Down"}, {VK_LEFT, "Left"}, {VK_RIGHT, "Right"}};
  const auto& [key, name] = kArrows[Between(rng_, 0, 3)];
  PressKey(name, key);
  if (CalculatorInFront()) {
    model_.Arrow(key == VK_DOWN || key == VK_RIGHT);
  }
}

// Not in the formulae window, nor Space in the entry: there they type, at a
// place the model does not know.
void Session::SpaceOrEnter() {
  const bool space = Chance(rng_, 0.5);
  if (!CalculatorInFront() || (space && model_.Focus() == Control::Entry)) {
    return;
  }
  PressKey(space ? "Space" : "Enter", space ? VK_SPACE : VK_RETURN);
  model_.Press(space);
}

void Session::PressATabStop() {
  ClickCalculator(Control::Entry);
  Settle();
  for (long long tabs = Between(rng_, 1, 5); tabs > 0; --tabs) {
    PressKey("Tab", VK_TAB);
    model_.Tab(false);
    Settle();
  }
  SpaceOrEnter();
}

void Session::ToggleStayOnTop() {
  ClickCalculator(Control::StayOnTop);
}

void Session::OpenFormulae() {
  ClickCalculator(Control::Formulae);
}

void Session::CloseFormulae() {
  if (!formulaeShown_) {
    return;
  }
  if (front_ != windows_.Formulae()) {
    if (Chance(rng_, 0.5)) {
      Activate(windows_.Formulae(), "formulae");
    } else {
      ClickFormulae();
    }
    Settle();
  }
  if (Chance(rng_, 0.5)) {
    PressKey("Alt+F4", VK_F4, {VK_MENU});
  } else {
    journal_.Sent("click the formulae window's close box");
    e2e::ClickAt(windows_.Formulae(), CloseBoxPoint(windows_.Formulae()));
  }
  formulaeShown_ = false;
  front_ = windows_.Calculator();
}

void Session::TypeIntoMemo() {
  if (!formulaeShown_) {
    return;
  }
  const auto memo = static_cast<std::size_t>(Between(rng_, 0, 3));
  const POINT point = RandomPointIn(windows_.Memos()[memo], windows_.Formulae());
  journal_.Sent("click memo " + std::to_string(memo + 1));
  e2e::ClickAt(windows_.Formulae(), point);
  front_ = windows_.Formulae();
  Settle();
  PressKey("Ctrl+End", VK_END, {VK_CONTROL});
  std::wstring text;
  for (long long count = Between(rng_, 1, 20); count > 0; --count) {
    text += kMemoTypable[static_cast<std::size_t>(Between(rng_, 0, std::ssize(kMemoTypable) - 1))];
  }
  Type(text);
  if (windows_.Memos()[memo] == windows_.EditableMemo()) {
    memoTexts_[memo] += text;
  }
  // A read-only memo shows no typing to wait for; a selection made after it
  // shows that the memo has taken every character, before an activation,
  // which overtakes queued input, can send the rest elsewhere.
  PressKey("Ctrl+Shift+Home", VK_HOME, {VK_CONTROL, VK_SHIFT});
  HWND target = windows_.Memos()[memo];
  const auto length = static_cast<DWORD>(memoTexts_[memo].size());
  journal_.Check(e2e::WaitUntil(
                     [&] {
                       DWORD_PTR selection = 0;
                       SendMessageTimeoutW(target, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, kResponseMs,
                                           &selection);
                       return selection == static_cast<DWORD_PTR>(length) << 16;
                     },
                     kResponseMs + std::exchange(typingMs_, 0)),
                 "memo " + std::to_string(memo + 1) + " did not take the typing");
}

void Session::SwitchWindows() {
  if (!formulaeShown_) {
    return;
  }
  if (front_ == windows_.Formulae()) {
    if (Chance(rng_, 0.5)) {
      Activate(windows_.Calculator(), "calculator");
    } else {
      ClickCalculatorAt(RandomClientPoint(windows_.Calculator()));
    }
  } else if (Chance(rng_, 0.5)) {
    Activate(windows_.Formulae(), "formulae");
  } else {
    ClickFormulae();
  }
}

// --- Input ------------------------------------------------------------------

void Session::ClickCalculator(Control control) {
  ClickCalculatorAt(RandomPointIn(windows_.Window(control), windows_.Calculator()));
}

// The model learns what the point is on only now: another window may lie
// above the calculator there.
void Session::ClickCalculatorAt(POINT client) {
  POINT screen = client;
  ClientToScreen(windows_.Calculator(), &screen);
  const std::optional<Control> hit = windows_.ControlAt(screen);
  const std::string where = " at " + std::to_string(client.x) + "," + std::to_string(client.y);
  if (hit) {
    journal_.Sent("click " + NameOf(*hit) + where);
  } else {
    journal_.Sent("click the calculator" + where + ", covered by the formulae window");
  }
  e2e::ClickAt(windows_.Calculator(), client);
  if (hit) {
    front_ = windows_.Calculator();
    model_.Click(*hit);
  } else {
    front_ = windows_.Formulae();
  }
}

void Session::ClickFormulae() {
  const POINT point = RandomClientPoint(windows_.Formulae());
  POINT screen = point;
  ClientToScreen(windows_.Formulae(), &screen);
  HWND hit = WindowFromPoint(screen);
  journal_.Sent("click the formulae window at " + std::to_string(point.x) + "," +
                std::to_string(point.y) + ", on " + Utf8(e2e::ClassOf(hit)) + " of " +
                Quoted(e2e::TextOf(GetAncestor(hit, GA_ROOT))));
  e2e::ClickAt(windows_.Formulae(), point);
  front_ = windows_.Formulae();
}

void Session::PressKey(const std::string& name, WORD key, std::initializer_list<WORD> modifiers) {
  journal_.Sent("key " + name);
  e2e::PressKey(key, modifiers);
}

void Session::Type(const std::wstring& text) {
  journal_.Sent("type " + Quoted(text), std::max<int>(static_cast<int>(text.size()), 1));
  e2e::TypeText(text);
  typingMs_ += static_cast<DWORD>(text.size()) * kPerCharacterMs;
}

// Selects the whole text, or goes to its end or start, then types: the model
// knows where the text lands. Typing reaches the entry only when it has the
// focus; a button or group ignores characters.
void Session::PlaceCaretAndType(const std::wstring& text) {
  std::wstring entry = model_.Entry();
  switch (Between(rng_, 0, 3)) {
    case 0:
      PressKey("End", VK_END);
      entry += text;
      break;
    case 1:
      PressKey("Home", VK_HOME);
      entry = text + entry;
      break;
    default:
      PressKey("End", VK_END);
      PressKey("Shift+Home", VK_HOME, {VK_SHIFT});
      // Typing nothing leaves the selected text as it is.
      entry = text.empty() ? entry : text;
      break;
  }
  Type(text);
  if (model_.Focus() == Control::Entry) {
    model_.TypeIntoEntry(entry);
  }
}

void Session::Activate(HWND window, const char* name) {
  journal_.Sent(std::string("activate the ") + name + " window as a taskbar does");
  SetForegroundWindow(window);
  front_ = window;
}

// --- Settling and judging ---------------------------------------------------

void Session::Settle() {
  Responds();
  const std::vector<std::wstring> boxes = model_.TakeBoxes();
  for (const std::wstring& expected : boxes) {
    AwaitBox(expected);
  }
  if (!boxes.empty()) {
    // The box gives activation back to the window it came from.
    front_ = windows_.Calculator();
  }
  if (model_.TakeFormulaeRequest()) {
    formulaeShown_ = true;
    if (!windows_.Formulae()) {
      // Its first show makes it: the memos show their texts as made.
      windows_.AwaitFormulae();
      for (std::size_t memo = 0; memo < memoTexts_.size(); ++memo) {
        memoTexts_[memo] = e2e::TextOf(windows_.Memos()[memo]);
      }
    }
    front_ = windows_.Formulae();
  }
  WaitForNoBox();
  CheckWindows();
}

void Session::AwaitBox(const std::wstring& expected) {
  std::vector<OpenBox> boxes;
  if (!e2e::WaitUntil([&] { return !(boxes = windows_.OpenBoxes()).empty(); }, kResponseMs)) {
    journal_.Fail("no box came to say " + Quoted(expected));
  }
  journal_.Check(boxes.size() == 1, std::to_string(boxes.size()) + " boxes open at once");
  JudgeBox(boxes.front(), expected);
  journal_.Note("a box says " + Quoted(boxes.front().text));
  AnswerBox(boxes.front());
}

void Session::AnswerBox(const OpenBox& box) {
  journal_.Check(e2e::WaitUntil([&] { return GetForegroundWindow() == box.window; }, kResponseMs),
                 "the box did not become the active window");
  // Keys go to the focused button, which the box focuses as it shows.
  HWND ok = e2e::FindDescendant(box.window, L"Button", L"&OK");
  journal_.Check(e2e::WaitUntil([&] { return windows_.FocusedWindow() == ok; }, kResponseMs),
                 "the box's OK button does not take the focus");
  const std::string way = SendAnswer(box);
  if (way == "Escape" && RunsUnderWine()) {
    // Wine's task dialog ignores Escape, which Windows's takes as Cancel
    // (the box allows cancellation): the box must stay, and the program keep
    // answering, until another way answers it.
    Responds();
    journal_.Check(IsWindowVisible(box.window) != FALSE, "Escape closed the box under Wine");
    journal_.CountIgnoredEscape();
    AnswerBox(box);
    return;
  }
  const bool closed = e2e::WaitUntil([&] { return !IsWindowVisible(box.window); }, kResponseMs);
  if (!closed && way == "Space" && RunsUnderWine()) {
    // About one Space in 500 leaves Wine's task dialog open, its OK button
    // focused and the program answering; the cause is not known. Counted
    // apart, and answered again, so that it shows without failing the run.
    Responds();
    journal_.CountLostSpace();
    AnswerBox(box);
    return;
  }
  journal_.CountAnswer(way);
  journal_.Check(closed, "the box did not close on " + way);
}

// Answers the box one of the ways a user can; returns which.
std::string Session::SendAnswer(const OpenBox& box) {
  static constexpr std::pair<const char*, WORD> kKeys[] = {
      {"Enter", VK_RETURN}, {"Space", VK_SPACE}, {"Escape", VK_ESCAPE}};
  switch (const long long way = Between(rng_, 0, 5)) {
    case 3:
      PressKey("Alt+O", 'O', {VK_MENU});
      return "Alt+O";
    case 4:
      PressKey("Alt+F4", VK_F4, {VK_MENU});
      return "Alt+F4";
    case 5: {
      HWND ok = e2e::FindDescendant(box.window, L"Button", L"&OK");
      journal_.Sent("click the box's OK button");
      e2e::ClickAt(ok, RandomPointIn(ok, ok));
      return "click on OK";
    }
    default:
      PressKey(kKeys[way].first, kKeys[way].second);
      return kKeys[way].first;
  }
}

// The box must say what the entry, unchanged while it is open, deserves.
void Session::JudgeBox(const OpenBox& box, const std::wstring& expected) {
  const bool errorBox = std::ranges::find(box.buttons, L"Cancel") != box.buttons.end();
  journal_.Check(!errorBox, "the error box appeared: " + Quoted(box.text));
  journal_.Check(
      box.caption == Text(L"box caption") && box.buttons == std::vector<std::wstring>{L"&OK"},
      "a box " + Quoted(box.caption) + " with " + std::to_string(box.buttons.size()) + " buttons");
  const std::wstring entry = e2e::TextOf(windows_.Window(Control::Entry));
  journal_.Check(box.text == MessageFor(entry),
                 "the message " + Quoted(box.text) + " for the entry " + Quoted(entry));
  journal_.CountMessage(box.text == Text(L"negative message") ? "negative number"
                                                              : "not a whole number");
  journal_.Check(box.text == expected,
                 "the box says " + Quoted(box.text) + ", the model expected " + Quoted(expected));
}

void Session::WaitForNoBox() {
  Responds();
  const std::vector<OpenBox> boxes = windows_.OpenBoxes();
  journal_.Check(boxes.empty(),
                 "a box nobody expected: " + (boxes.empty() ? "" : Quoted(boxes.front().text)));
}

void Session::Responds() {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(windows_.Calculator(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kResponseMs,
                           &result)) {
    journal_.Check(!app_.WaitForExit(0), "the program has ended");
    journal_.Fail("the program did not answer within " + std::to_string(kResponseMs) + " ms");
  }
}

void Session::CheckWindows() {
  const DWORD patience = kResponseMs + std::exchange(typingMs_, 0);
  if (!e2e::WaitUntil([&] { return Mismatch().empty(); }, patience)) {
    journal_.Fail(Mismatch());
  }
}

// What the windows show against what the model says; empty when they agree.
std::string Session::Mismatch() const {
  const std::wstring entry = e2e::TextOf(windows_.Window(Control::Entry));
  if (entry != model_.Entry()) {
    return "the entry shows " + Quoted(entry) + ", the model says " + Quoted(model_.Entry());
  }
  for (const int group : {0, 1}) {
    const int shown = windows_.CheckedItem(group);
    const int expected = group == 0 ? model_.Scale() : model_.Unit();
    if (shown != expected) {
      return "group " + std::to_string(group + 1) + " shows item " + std::to_string(shown) +
             " selected, the model says " + std::to_string(expected);
    }
  }
  if (windows_.StayOnTopChecked() != model_.StayOnTop() ||
      windows_.Topmost() != model_.StayOnTop()) {
    return "Stay on top: ticked " + std::to_string(windows_.StayOnTopChecked()) + ", topmost " +
           std::to_string(windows_.Topmost()) + ", the model says " +
           std::to_string(model_.StayOnTop());
  }
  for (HWND form : {windows_.Calculator(), windows_.Formulae()}) {
    if (form && !IsWindowEnabled(form)) {
      return Quoted(e2e::TextOf(form)) + " is disabled with no box open";
    }
  }
  if ((IsWindowVisible(windows_.Formulae()) != FALSE) != formulaeShown_) {
    return "the formulae window is " + std::string(formulaeShown_ ? "hidden" : "shown") +
           " against the model";
  }
  for (std::size_t memo = 0; windows_.Formulae() && memo < memoTexts_.size(); ++memo) {
    const std::wstring text = e2e::TextOf(windows_.Memos()[memo]);
    if (text != memoTexts_[memo]) {
      return "memo " + std::to_string(memo + 1) + " shows " + Quoted(text) + ", expected " +
             Quoted(memoTexts_[memo]);
    }
  }
  if (GetForegroundWindow() != front_) {
    return "the window in front is " + Quoted(e2e::TextOf(GetForegroundWindow())) + ", expected " +
           Quoted(e2e::TextOf(front_)) +
           (windows_.Topmost() ? "; the calculator stays on top" : "");
  }
  if (CalculatorInFront() && windows_.FocusedControl() != model_.Focus()) {
    const std::optional<Control> focused = windows_.FocusedControl();
    return "the focus is on " + (focused ? NameOf(*focused) : std::string("no control")) +
           ", the model says " + NameOf(model_.Focus());
  }
  const std::wstring& result = model_.Result();
  if (!e2e::LabelShows(windows_.Calculator(), e2e::FittedLook(e2e::ResultLook(), result), result)) {
    return "the result does not show " + Quoted(result);
  }
  if (!e2e::LabelShows(windows_.Calculator(), e2e::DegreesLook(),
                       model_.DegreesShown() ? L"degrees" : L"")) {
    return std::string("\"degrees\" is not ") + (model_.DegreesShown() ? "shown" : "hidden");
  }
  return "";
}

// A point of the window's client area that is on no control's border (a
// click on an entry's sunken edge activates no window under Wine, and does
// nothing else anywhere) and that no other window covers.
POINT Session::RandomClientPoint(HWND window) {
  const SIZE size = e2e::ClientSize(window);
  for (;;) {
    const POINT point{static_cast<LONG>(Between(rng_, 0, size.cx - 1)),
                      static_cast<LONG>(Between(rng_, 0, size.cy - 1))};
    POINT screen = point;
    ClientToScreen(window, &screen);
    HWND hit = WindowFromPoint(screen);
    RECT client{};
    GetClientRect(hit, &client);
    ScreenToClient(hit, &screen);
    if (GetAncestor(hit, GA_ROOT) == window && PtInRect(&client, screen)) {
      return point;
    }
  }
}

POINT Session::RandomPointIn(HWND window, HWND relativeTo) {
  RECT rect = e2e::RectInClient(window, relativeTo);
  if (window == relativeTo) {
    GetClientRect(window, &rect);
  }
  // Only what lies within the client area can be clicked.
  RECT client{};
  GetClientRect(relativeTo, &client);
  IntersectRect(&rect, &rect, &client);
  // Well inside, as a user aims; a thin one takes its middle.
  auto inside = [&](LONG start, LONG end) {
    const LONG size = end - start;
    const LONG margin = size > 6 ? 2 : size / 2;
    return static_cast<LONG>(start + Between(rng_, margin, std::max(size - 1 - margin, margin)));
  };
  return {inside(rect.left, rect.right), inside(rect.top, rect.bottom)};
}

}  // namespace random_input
