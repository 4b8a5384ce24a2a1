#pragma once

// What assistive technology is told about our windows where Qt's own account
// falls short: a form's window is a frame, not a filler; a radio group's frame
// is the group of its items; a box is a modal alert; a live label (the
// result) offers its text as text too, where it lies on the screen, and tells
// a change the core announces.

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

// A label the core tells the changes of (the result): its text is readable
// as text too, where it lies on the screen. Before the label is named.
void ShowAsLive(QLabel& label);

// Tells assistive technology that a live label's text went from `before` to
// its current text (a change of what its text interface holds).
void TellTextChanged(QLabel& label, const QString& before);
// Announces a live label's new text politely, without the focus moving
// there: from Qt 6.8, which has announcements; before it, the text change is
// all a reader gets.
void AnnounceText(QLabel& label, const QString& text);

}  // namespace tk::qt
