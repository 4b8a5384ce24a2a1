#pragma once

// The toolkit's own message box, for systems without the task dialog: the
// caption, the text, and one "&OK" button that is the default; Enter, Escape,
// Alt+F4 and the close box dismiss it too. Centred on the screen, owned by
// `owner` (may be null); returns once dismissed.

#include <windows.h>

#include <string>

namespace tk::win32 {

void RunPromptDialog(HWND owner, HFONT font, const std::wstring& caption, const std::wstring& text);

}  // namespace tk::win32
