// Implements the thousands separator for the page: the group separator that
// Intl.NumberFormat gives for the browser's locale (navigator.language, which
// Emulation.setLocaleOverride sets too), and the browser's languagechange
// event as the announcement of new regional settings. A locale that groups
// with no separator gives "".

#include <emscripten.h>

#include <cstdlib>

#include "toolkit/web/backend_parts.h"

namespace tk::web {
namespace {

// clang-format off
EM_JS(char*, GroupSeparator, (), {
  var separator = ",";
  try {
    var parts = new Intl.NumberFormat(undefined, {useGrouping: true}).formatToParts(1234567);
    var group = parts.find(function(part) { return part.type === "group"; });
    separator = group ? group.value : "";
  } catch (error) {
  }
  var size = lengthBytesUTF8(separator) + 1;
  var copy = _malloc(size);
  stringToUTF8(separator, copy, size);
  return copy;
});
EM_JS(void, ListenForLanguageChange, (), {
  var W = Module.pyrolune;
  window.addEventListener("languagechange", function() {
    W.deliver({kind: 8, element: -1});
  });
});
// clang-format on

}  // namespace

std::string ReadThousandsSeparator() {
  char* copy = GroupSeparator();
  std::string separator = copy;
  std::free(copy);
  return separator;
}

void WatchRegionalSettings() {
  ListenForLanguageChange();
}

}  // namespace tk::web
