// Implements the waiting for the page and the hand-over of its reports to the
// core: the page element a report is about names the control or form, and
// its kind names the function of input.h. Nothing is decided here, nor in
// the page: a report made while a box is up goes to the core as any other.

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <variant>

#include "toolkit/controls.h"
#include "toolkit/web/backend_parts.h"

namespace tk::web {
namespace {

// The kinds of report, numbered as the page's listeners write them.
enum class Report {
  FocusEntered,
  MousePressed,
  MouseReleased,
  ClickedByTool,
  KeyPressed,
  TextEdited,
  FormActivated,
  CloseRequested,
  RegionalSettingsChanged,
  TextMetricsChanged,
  ApplicationActivated,
  // The user answered the box that is up: only wakes the box's loop.
  BoxAnswered,
};

// The fields of the pending report, numbered as ReportNumber reads them.
enum class Field { Kind, Element, Item, Key, Shift, Control, Alt, Over };

// clang-format off
EM_JS(void, WaitForPage, (), {
  var W = Module.pyrolune;
  W.sleep(function(wakeUp) {
    if (W.queue.length) {
      W.pending = W.queue.shift();
      W.used = 1;
      wakeUp();
      return;
    }
    W.wake = wakeUp;
  });
});
EM_JS(int, ReportNumber, (int field), {
  var report = Module.pyrolune.pending;
  var value = [report.kind, report.element, report.item, report.key, report.shift,
               report.control, report.alt, report.over][field];
  return value === undefined ? -1 : value;
});
EM_JS(char*, ReportText, (), {
  var text = Module.pyrolune.pending.text || "";
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// The press ended already (a box it opened took the release): nothing is
// shown pressed and no release is reported.
EM_JS(void, EndPress, (), {
  var W = Module.pyrolune;
  if (W.pressed) W.pressed.element.classList.remove("down");
  W.pressed = null;
});
EM_JS(void, AnswerKey, (int used), {
  Module.pyrolune.used = used;
});
// clang-format on

using Target = std::variant<TWinControl*, TForm*>;
std::map<int, Target> targets;

int Number(Field field) {
  return ReportNumber(static_cast<int>(field));
}

std::string TakeText() {
  char* copy = ReportText();
  std::string text = copy;
  std::free(copy);
  return text;
}

void HandOver(TWinControl& control, Report kind) {
  const int item = Number(Field::Item);
  switch (kind) {
    case Report::FocusEntered:
      return input::FocusEntered(control, item);
    case Report::MousePressed:
      if (!input::MousePressed(control, item)) {
        EndPress();
      }
      return;
    case Report::MouseReleased:
      return input::MouseReleased(control, item, Number(Field::Over) == 1);
    case Report::ClickedByTool:
      return input::ClickedByTool(control, item);
    case Report::KeyPressed: {
      const KeyModifiers modifiers{Number(Field::Shift) == 1, Number(Field::Control) == 1,
                                   Number(Field::Alt) == 1};
      AnswerKey(input::KeyPressed(control, static_cast<Key>(Number(Field::Key)), modifiers));
      return;
    }
    case Report::TextEdited:
      return input::TextEdited(control, TakeText());
    default:
      return;
  }
}

void HandOver(TForm& form, Report kind) {
  if (kind == Report::FormActivated) {
    input::FormActivated(form);
  } else if (kind == Report::CloseRequested) {
    input::CloseRequested(form);
  }
}

}  // namespace

void ReportsAbout(int element, TWinControl& control) {
  targets[element] = &control;
}

void ReportsAbout(int element, TForm& form) {
  targets[element] = &form;
}

void ForgetReportsAbout(int element) {
  targets.erase(element);
}

void HandleNextReport() {
  WaitForPage();
  const auto kind = static_cast<Report>(Number(Field::Kind));
  if (kind == Report::BoxAnswered) {
    return;
  }
  if (kind == Report::RegionalSettingsChanged) {
    input::RegionalSettingsChanged();
    return;
  }
  if (kind == Report::TextMetricsChanged) {
    input::TextMetricsChanged();
    return;
  }
  if (kind == Report::ApplicationActivated) {
    input::ApplicationActivated();
    return;
  }
  const auto target = targets.find(Number(Field::Element));
  if (target == targets.end()) {
    return;
  }
  std::visit([kind](auto* about) { HandOver(*about, kind); }, target->second);
}

}  // namespace tk::web
