// Implements the embedded resources for the page: the program's table of
// layouts, compiled into it, so the page fetches no file for them.

#include "toolkit/web/resources.h"

#include <string_view>

#include "toolkit/web/backend_parts.h"

namespace tk::web {

std::optional<std::string> ReadResource(const std::string& name) {
  for (int index = 0; index < kEmbeddedResourceCount; ++index) {
    if (std::string_view(kEmbeddedResources[index].name) == name) {
      return std::string(kEmbeddedResources[index].text);
    }
  }
  return std::nullopt;
}

}  // namespace tk::web
