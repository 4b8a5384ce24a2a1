#pragma once

// What assistive technology is told about our windows where Qt's own account
// falls short: a form's window is a frame, not a filler; a radio group's frame
// is the group of its items; a box is a modal alert; a label the layout names
// (the result) offers its text as text too, where it lies on the screen, and
// tells when it changes.

class QLabel;
class QString;
class QWidget;

namespace tk::qt {

// Installs the accounts; with every window, since Qt forgets its factories
// with the application. Installing them again while they are in place
// changes nothing.
void InstallAccessibleAccounts();

// A plain widget is a filler to assistive technology; this one becomes a
// group, as a radio group's frame is.
void ShowAsGroup(QWidget& frame);

// Tells assistive technology that a named label's text went from `before` to
// its current text, without the focus moving there; from Qt 6.8 also
// announces the new text politely.
void TellTextChanged(QLabel& label, const QString& before);

}  // namespace tk::qt
