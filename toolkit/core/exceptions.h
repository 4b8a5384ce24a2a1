#pragma once

#include <stdexcept>
#include <string>

namespace tk {

// Base of the toolkit's failures; the message is UTF-8 and is what the
// application's error box shows.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Ends a handler quietly: the event loop swallows it without a message.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// A window class whose layout resource is missing.
class EResNotFound : public Exception {
 public:
  explicit EResNotFound(const std::string& className);
};

// A layout description that cannot be read; names the source, line and what
// was expected there.
class ELayoutError : public Exception {
 public:
  ELayoutError(const std::string& source, int line, const std::string& problem);
  int Line() const { return line_; }
  const std::string& Problem() const { return problem_; }

 private:
  int line_;
  std::string problem_;
};

}  // namespace tk
