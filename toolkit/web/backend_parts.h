#pragma once

// The web back end's own helpers, shared between its files; private to
// toolkit/web/. Each is defined in the file named beside it.
//
// Every page element the back end makes has a number (the JavaScript side's
// index into Module.pyrolune.elements); the numbers of windowed controls and
// forms also say whom a report from the page is about.
//
// The page's functions that each file declares are noexcept: none throws
// into the program, and a call to one that might would go out to the page
// and back once more, for the program to unwind through.

#include <optional>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/input.h"

namespace tk::web {

// backend.cpp: the page's shared JavaScript state, once, before anything else.
void InstallPage();

// message_loop.cpp: whom the reports about a page element are for.
void ReportsAbout(int element, TWinControl& control);
void ReportsAbout(int element, TForm& form);
void ForgetReportsAbout(int element);
// Waits for the page's next report and hands it to the core; returns once it
// has been handled, or at once when QuitEventLoop has been asked for. The
// event loop and each modal box's own loop run on it.
void HandleNextReport();

// locale.cpp: the thousands separator of the browser's locale as UTF-8; ","
// when it cannot be read.
std::string ReadThousandsSeparator();
// Reports the browser's announced language changes from now on.
void WatchRegionalSettings();
// control_peers.cpp: reports from now on when the page's or the user's styles
// change the size of text.
void WatchTextMetrics();

// resources.cpp: a layout embedded in the program, by resource name.
std::optional<std::string> ReadResource(const std::string& name);

// message_box.cpp: the modal boxes. `owner` may be null.
void RunMessageBox(const TForm* owner, const std::string& caption, const std::string& text);
ErrorChoice RunErrorBox(const std::string& caption, const std::string& text);

// form_peer.cpp: the page element of a form created by this back end, or -1.
int ElementOf(const TForm* form);

}  // namespace tk::web
