// Implements the waiting for the page and the hand-over of its reports to the
// core: the page element a report is about names the control or form, and
// its kind names the function of input.h. Nothing is decided here, nor in
// the page: a report made while a box is up goes to the core as any other.

#include <cstdlib>
#include <map>
#include <variant>

#include "toolkit/core/controls.h"
#include "toolkit/web/backend_parts.h"
#include "toolkit/web/reports.h"

// The page's side, in message_loop.js.
extern "C" {
void WaitForPage() noexcept;
int ReportNumber(int field) noexcept;
char* ReportText() noexcept;
void EndPress() noexcept;
void AnswerKey(int used) noexcept;
}

namespace tk::web {
namespace {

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
