// The calculator as a screen reader reads it through MSAA, from another
// process: every control by role and the layout's name, the groups' items,
// the result read as a value where it is painted, default actions and
// BM_CLICK (what UI Automation's Invoke sends) clicking through the program,
// and the events that let a listener announce a new result.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/windows/e2e/msaa_client.h"
#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/running_calculator.h"

namespace e2e {
namespace {

// The result's box as the layout places it, in the form's client area.
constexpr RECT kResultBox = {162, 96, 263, 117};

struct Seen {
  LONG role;
  std::wstring name;
  std::optional<std::wstring> value;
  bool shown;

  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  auto narrow = [](const std::wstring& text) { return std::string(text.begin(), text.end()); };
  *out << RoleText(seen.role) << " \"" << narrow(seen.name) << "\"";
  if (seen.value) {
    *out << " = \"" << narrow(*seen.value) << "\"";
  }
  *out << (seen.shown ? "" : " (hidden)");
}

Seen SeenOf(const Accessible& accessible) {
  return {accessible.Role(), accessible.Name(), accessible.Value(),
          (accessible.State() & STATE_SYSTEM_INVISIBLE) == 0};
}

std::vector<Seen> SeenOf(const std::vector<Accessible>& accessibles) {
  std::vector<Seen> seen;
  for (const Accessible& accessible : accessibles) {
    seen.push_back(SeenOf(accessible));
  }
  return seen;
}

bool TellsChecked(const Accessible& accessible) {
  return (accessible.State() & STATE_SYSTEM_CHECKED) != 0;
}

POINT OnScreen(HWND form, POINT client) {
  ClientToScreen(form, &client);
  return client;
}

class ScreenReaderTest : public RunningCalculator {
 protected:
  Accessible Form() const { return ClientObject(calculator_.Form()); }

  Accessible Child(const Accessible& parent, const std::wstring& name) const {
    for (const Accessible& child : parent.Children()) {
      if (child.Name() == name) {
        return child;
      }
    }
    ADD_FAILURE() << "nothing named \"" << std::string(name.begin(), name.end()) << "\"";
    return {};
  }

  // The label named "Temperature" that has a value: the result.
  Accessible Result() const {
    for (const Accessible& child : Form().Children()) {
      if (child.Name() == L"Temperature" && child.Value()) {
        return child;
      }
    }
    ADD_FAILURE() << "no result";
    return {};
  }

  ComThread com_;
};

TEST_F(ScreenReaderTest, EveryControlTellsItsRoleAndTheLayoutsName) {
  const std::vector<Seen> expected = {
      {ROLE_SYSTEM_STATICTEXT, L"Peak wavelength", std::nullopt, true},
      {ROLE_SYSTEM_TEXT, L"Peak wavelength", std::nullopt, true},
      {ROLE_SYSTEM_STATICTEXT, L"Temperature", std::nullopt, true},
      {ROLE_SYSTEM_STATICTEXT, L"Temperature", L"0", true},
      {ROLE_SYSTEM_PUSHBUTTON, L"Calculate", std::nullopt, true},
      {ROLE_SYSTEM_STATICTEXT, L"degrees", std::nullopt, false},
      {ROLE_SYSTEM_CHECKBUTTON, L"Stay on top", std::nullopt, true},
      {ROLE_SYSTEM_GROUPING, L"Temperature scale", std::nullopt, true},
      {ROLE_SYSTEM_PUSHBUTTON, L"Formulae", std::nullopt, true},
      {ROLE_SYSTEM_GROUPING, L"Wavelength unit", std::nullopt, true},
      // The rule between wavelength and temperature: the system's answer.
      {ROLE_SYSTEM_CLIENT, L"", std::nullopt, true},
      {ROLE_SYSTEM_STATICTEXT, L"Pyrolune team, 2026", std::nullopt, true},
  };
  std::vector<Seen> seen = SeenOf(Form().Children());
  // The entry's value is its text, which the system reads (or not, under
  // Wine); what matters here is who it is.
  if (seen.size() > 1) {
    seen[1].value.reset();
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(ScreenReaderTest, GroupsListTheirItemsInOrderWithTheSelectedOneChecked) {
  struct Group {
    const wchar_t* name;
    std::vector<std::wstring> items;
    std::wstring selected;
  };
  const Group groups[] = {
      {L"Temperature scale", {L"Kelvin", L"Celsius", L"Farenheight"}, L"Kelvin"},
      {L"Wavelength unit", {L"Angstroms", L"Nanometers"}, L"Angstroms"}};
  for (const Group& group : groups) {
    SCOPED_TRACE(std::string(group.name, group.name + wcslen(group.name)));
    std::vector<std::wstring> items;
    std::vector<std::wstring> checked;
    for (const Accessible& item : Child(Form(), group.name).Children()) {
      EXPECT_EQ(item.Role(), ROLE_SYSTEM_RADIOBUTTON) << RoleText(item.Role());
      items.push_back(item.Name());
      if (TellsChecked(item)) {
        checked.push_back(item.Name());
      }
    }
    EXPECT_EQ(items, group.items);
    EXPECT_EQ(checked, std::vector<std::wstring>{group.selected});
  }
}

TEST_F(ScreenReaderTest, TheResultIsReadAsItsValueWhereItIsPainted) {
  calculator_.EnterWavelength(L"5000");
  ASSERT_TRUE(calculator_.ResultShows(L"5,796"));
  EXPECT_EQ(Result().Value(), L"5,796");

  HWND form = calculator_.Form();
  // Right of the scale group, which covers the result's left part.
  const POINT uncovered = OnScreen(form, {240, 106});
  const Accessible result = ObjectAtPoint(uncovered);
  EXPECT_EQ(SeenOf(result), (Seen{ROLE_SYSTEM_STATICTEXT, L"Temperature", L"5,796", true}));
  const RECT location = result.Location();
  RECT box = kResultBox;
  MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&box), 2);
  RECT inBox{};
  EXPECT_TRUE(PtInRect(&location, uncovered));
  EXPECT_TRUE(IntersectRect(&inBox, &location, &box) && EqualRect(&inBox, &location))
      << "the result lies within its box";

  struct Spot {
    const char* name;
    POINT client;
    Seen seen;
  };
  const Spot spots[] = {
      {"a caption", {30, 30}, {ROLE_SYSTEM_STATICTEXT, L"Peak wavelength", std::nullopt, true}},
      {"the bare form", {20, 140}, {ROLE_SYSTEM_CLIENT, L"Pyrolune", std::nullopt, true}},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.name);
    EXPECT_EQ(SeenOf(ObjectAtPoint(OnScreen(form, spot.client))), spot.seen);
  }

  // What lies on top is found: the group over the result's left part.
  HWND group = Child(Form(), L"Temperature scale").Window();
  const HWND found = ObjectAtPoint(OnScreen(form, {180, 106})).Window();
  EXPECT_TRUE(found == group || IsChild(group, found)) << "found the window " << found;
}

enum class Way { DefaultAction, BmClick };

TEST_F(ScreenReaderTest, DefaultActionsAndBmClickClickThroughTheProgram) {
  struct Step {
    const char* name;
    const wchar_t* control;
    Way way;
    const wchar_t* action;  // the default action it offers
    std::function<bool()> done;
  };
  HWND form = calculator_.Form();
  auto topmost = [form] { return (ExStyleOf(form) & WS_EX_TOPMOST) != 0; };
  const Step steps[] = {
      {"Calculate calculates", L"Calculate", Way::DefaultAction, L"Press",
       [&] { return calculator_.ResultShows(L"10,000"); }},
      {"Celsius is selected and recalculates", L"Celsius", Way::DefaultAction, L"Check",
       [&] {
         return calculator_.ResultShows(L"9,726") && IsChecked(calculator_.Button(L"Celsius"));
       }},
      {"Nanometers by BM_CLICK", L"Nanometers", Way::BmClick, L"Check",
       [&] { return calculator_.ResultShows(L"726"); }},
      {"Stay on top is ticked", L"Stay on top", Way::DefaultAction, L"Check",
       [&] { return WaitUntil(topmost); }},
      {"Stay on top is cleared by BM_CLICK", L"Stay on top", Way::BmClick, L"Uncheck",
       [&] { return WaitUntil([&] { return !topmost(); }); }},
      {"Formulae shows its window", L"Formulae", Way::DefaultAction, L"Press",
       [&] { return app_.WaitForWindow(L"Formulae") != nullptr; }},
  };
  // Tab takes the focus on to Calculate. Then, as UI Automation's SetValue
  // does, the entry's text changes with the focus staying where it is: only
  // a click calculates it.
  calculator_.EnterWavelength(L"5000");
  ASSERT_TRUE(calculator_.ResultShows(L"5,796"));
  SendMessageW(calculator_.Entry(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2898"));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    HWND window = calculator_.Button(step.control);
    const Accessible control = ClientObject(window);
    EXPECT_EQ(control.DefaultAction(), step.action);
    if (step.way == Way::DefaultAction) {
      EXPECT_EQ(control.DoDefaultAction(), S_OK);
    } else {
      SendMessageW(window, BM_CLICK, 0, 0);
    }
    EXPECT_TRUE(step.done());
  }
  EXPECT_TRUE(TellsChecked(ClientObject(calculator_.Button(L"Nanometers"))))
      << "the check shows through MSAA too";
}

// Events out of context come as messages to this thread.
struct ValueChange {
  HWND window;
  LONG object;
  LONG child;
};
std::vector<ValueChange> valueChanges;

void CALLBACK NoteValueChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                              DWORD) {
  valueChanges.push_back({window, object, child});
}

TEST_F(ScreenReaderTest, ANewResultIsAnnouncedAsAValueChange) {
  DWORD process = 0;
  GetWindowThreadProcessId(calculator_.Form(), &process);
  valueChanges.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                       &NoteValueChange, process, 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_TRUE(hook);
  calculator_.EnterWavelength(L"5000");
  ASSERT_TRUE(calculator_.ResultShows(L"5,796"));
  std::optional<std::wstring> announced;
  WaitUntil([&] {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
    // Reading an object lets more events in: read from a copy.
    const std::vector<ValueChange> changes = valueChanges;
    for (const ValueChange& change : changes) {
      const Accessible changed = ObjectOfEvent(change.window, change.object, change.child);
      if (changed.Name() == L"Temperature") {
        announced = changed.Value();
      }
    }
    return announced.has_value();
  });
  UnhookWinEvent(hook);
  EXPECT_EQ(announced, L"5,796");
}

// EVENT_OBJECT_LIVEREGIONCHANGED, which mingw's headers give only for
// Windows 8 and later.
constexpr DWORD kLiveRegionChanged = 0x8019;
std::vector<ValueChange> liveRegionChanges;

void CALLBACK NoteLiveRegionChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child,
                                   DWORD, DWORD) {
  liveRegionChanges.push_back({window, object, child});
}

void DispatchEvents() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageW(&message);
  }
}

// The values the result showed in the events from `first` on.
std::vector<std::wstring> ResultValuesIn(const std::vector<ValueChange>& events,
                                         std::size_t first) {
  // Reading an object lets more events in: read from a copy.
  const std::vector<ValueChange> copy(events.begin() + static_cast<std::ptrdiff_t>(first),
                                      events.end());
  std::vector<std::wstring> values;
  for (const ValueChange& event : copy) {
    const Accessible changed = ObjectOfEvent(event.window, event.object, event.child);
    if (changed.Name() == L"Temperature" && changed.Value()) {
      values.push_back(*changed.Value());
    }
  }
  return values;
}

// Returns once the program has done all it was doing: it answers a message
// sent to its window only from its message loop, and every event it raised
// before is then in (or already handled by) this thread's queue.
void AwaitProgram(HWND window) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &result);
  DispatchEvents();
}

// The focus stays on Calculate after Tab, so only a live region makes a
// screen reader speak the new result. The program raises the live-region
// event, if at all, after the value change, within the same message.
TEST_F(ScreenReaderTest, ANewResultIsALiveRegionChangeAndAnUnchangedOneIsNot) {
  DWORD process = 0;
  GetWindowThreadProcessId(calculator_.Form(), &process);
  valueChanges.clear();
  liveRegionChanges.clear();
  HWINEVENTHOOK values =
      SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &NoteValueChange,
                      process, 0, WINEVENT_OUTOFCONTEXT);
  HWINEVENTHOOK live = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr,
                                       &NoteLiveRegionChange, process, 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_TRUE(values && live);
  struct Step {
    const wchar_t* wavelength;
    const wchar_t* result;
    bool spoken;
  };
  const Step steps[] = {
      {L"5000", L"5,796", true},
      {L"5000", L"5,796", false},
      {L"2898", L"10,000", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message()
                 << "wavelength "
                 << std::string(step.wavelength, step.wavelength + wcslen(step.wavelength)));
    const std::size_t valuesBefore = valueChanges.size();
    const std::size_t liveBefore = liveRegionChanges.size();
    calculator_.EnterWavelength(step.wavelength);
    ASSERT_TRUE(calculator_.ResultShows(step.result));
    ASSERT_TRUE(WaitUntil([&] {
      DispatchEvents();
      return !ResultValuesIn(valueChanges, valuesBefore).empty();
    })) << "the program did not announce the result as a value change";
    AwaitProgram(calculator_.Form());
    const std::vector<std::wstring> spoken = ResultValuesIn(liveRegionChanges, liveBefore);
    EXPECT_EQ(spoken,
              step.spoken ? std::vector<std::wstring>{step.result} : std::vector<std::wstring>{});
  }
  UnhookWinEvent(live);
  UnhookWinEvent(values);
}

}  // namespace
}  // namespace e2e
