#pragma once

// The toolkit's default font on Windows, the system's message font, and the
// variants the layouts ask for (another height, bold), each made once.

#include <windows.h>

#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "toolkit/core/geometry.h"

namespace tk::win32 {

class FontSet {
 public:
  FontSet();

  // The message font's face with the font's height (0 keeps the message
  // font's) and weight.
  HFONT Get(const TFont& font);
  HFONT Default() { return Get({}); }
  static COLORREF TextColor(const TFont& font);

 private:
  struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
  };
  using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

  LOGFONTW messageFont_;
  std::map<std::pair<int, bool>, OwnedFont> fonts_;
};

// The size of one line of `text` drawn in `font` on the window's surface.
SIZE MeasureLine(HWND window, HFONT font, std::wstring_view text);

}  // namespace tk::win32
