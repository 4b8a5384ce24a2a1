// Implements the thousands separator for the page: the group separator that
// Intl.NumberFormat gives for the browser's locale (navigator.language, which
// Emulation.setLocaleOverride sets too), and the browser's languagechange
// event as the announcement of new regional settings. A locale that groups
// with no separator gives "".

#include <cstdlib>

#include "toolkit/web/backend_parts.h"

// The page's side, in locale.js.
extern "C" {
char* GroupSeparator() noexcept;
void ListenForLanguageChange() noexcept;
}

namespace tk::web {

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
