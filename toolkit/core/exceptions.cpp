#include "toolkit/core/exceptions.h"

namespace tk {

EResNotFound::EResNotFound(const std::string& className)
    : Exception("Form resource " + className +
                " not found. For resourceless forms CreateNew constructor must be used. See the "
                "global variable RequireDerivedFormResource.") {}

ELayoutError::ELayoutError(const std::string& source, int line, const std::string& problem)
    : Exception(source + ":" + std::to_string(line) + ": " + problem),
      line_(line),
      problem_(problem) {}

}  // namespace tk
