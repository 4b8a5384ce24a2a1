#pragma once

// The Qt back end's own helpers, shared between its files; private to
// toolkit/qt/. Each is defined in the file named beside it.

#include <optional>
#include <string>

#include <QString>

#include "toolkit/backend.h"
#include "toolkit/input.h"

class QIcon;
class QWidget;

namespace tk::qt {

inline QString ToQString(const std::string& utf8) {
  return QString::fromUtf8(utf8);
}
inline std::string ToUtf8(const QString& text) {
  return text.toUtf8().toStdString();
}

// locale.cpp: the LC_NUMERIC thousands separator of the user's locale as
// UTF-8; "" for none, "," when it cannot be read.
std::string ReadThousandsSeparator();

// resources.cpp: an embedded resource ":/pyrolune/<name>", and the icon
// "MAINICON" (null when the program embeds none).
std::optional<std::string> ReadResource(const std::string& name);
QIcon ApplicationIcon();

// Stops the caret's blinking while the user does nothing, so that an idle
// program uses no CPU at all.
void RestCaretWhenIdle();

// message_box.cpp: the modal boxes. `owner` may be null.
void RunMessageBox(QWidget* owner, const std::string& caption, const std::string& text);
ErrorChoice RunErrorBox(const std::string& caption, const std::string& text);

// x11.cpp: what only the xcb platform needs.
// Whether the X display `name` can be opened, as Qt's xcb platform is about to.
bool CanOpenX11Display(const char* name);
// Before the window is mapped: no taskbar entry of its own. No-op elsewhere.
void SkipTaskbarBeforeMap(QWidget& window);

}  // namespace tk::qt
