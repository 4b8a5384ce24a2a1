#pragma once

// What the page's script reports to the program, by number: the kinds of
// report and the fields of one. The page's constants are written from these
// enums at build time (write_constants.py), so the two sides cannot drift.

namespace tk::web {

// Each kind names the function of input.h it is handed to.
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

// The numbers of a report, read one at a time; the page names each property
// as its field in lower camel case (Field.Element: report.element).
enum class Field { Kind, Element, Item, Key, Shift, Control, Alt, Over };

}  // namespace tk::web
