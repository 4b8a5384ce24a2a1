// Implements the modal boxes for the page: a modal dialog over the page
// (caption, the text as plain text, the buttons) that takes the focus
// itself, so that a screen reader reads it once, the page's own content
// inert meanwhile so that neither input nor assistive technology reaches it;
// the windows are inert because the core disables them (form_peer.cpp).
// The message box has one "OK" that Enter and Space on the box, Escape and
// its close box press too (the close box is the mouse's alone: assistive technology, which has
// Escape and the buttons, does not hear it read with the message); the error box has an error sign,
// OK for Enter and Cancel for Escape and its close box. The handler that opened the box waits for
// the answer on its own stack (Asyncify), handing the page's reports to the core meanwhile, which
// takes none for the windows. The core brings activation and focus back afterwards.

#include "toolkit/web/backend_parts.h"

// The page's side, in message_box.js.
extern "C" {
void OpenBox(int owner, const char* caption, const char* text, int isError) noexcept;
int BoxAnswered() noexcept;
int CloseBox() noexcept;
}

namespace tk::web {
namespace {

// The answer is numbered as ErrorChoice; a message box's is always Ok.
ErrorChoice RunBox(int owner, const std::string& caption, const std::string& text, bool isError) {
  OpenBox(owner, caption.c_str(), text.c_str(), isError ? 1 : 0);
  while (BoxAnswered() == 0) {
    HandleNextReport();
  }
  return static_cast<ErrorChoice>(CloseBox());
}

}  // namespace

void RunMessageBox(const TForm* owner, const std::string& caption, const std::string& text) {
  RunBox(ElementOf(owner), caption, text, false);
}

ErrorChoice RunErrorBox(const std::string& caption, const std::string& text) {
  return RunBox(-1, caption, text, true);
}

}  // namespace tk::web
