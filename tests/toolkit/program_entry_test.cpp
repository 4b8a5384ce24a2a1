// The program's entry, app/main.cpp, run against the fake back end: every
// failure, at start-up or in the event loop itself, is shown in the error box
// and ends the program with exit code 217, whichever button dismisses it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/toolkit/fake_backend.h"
#include "toolkit/core/application.h"

// The entry under another name, so that the test runner keeps its own.
#define main RunProgram
#include "app/main.cpp"
#undef main

namespace {

// What CreatePlatformBackend hands to the program next.
std::unique_ptr<tk_test::FakeBackend> nextBackend;

}  // namespace

// The program links exactly one back end: here, the fake.
std::unique_ptr<tk::Backend> tk::CreatePlatformBackend(int&, char**) {
  return std::move(nextBackend);
}

namespace tk_test {
namespace {

int RunWith(std::unique_ptr<FakeBackend> backend) {
  // The box tells the test, on the standard error stream, that it was shown.
  backend->whileErrorShown = [&box = backend->errorBoxes] {
    std::fprintf(stderr, "error box: %s\n", box.back().text.c_str());
  };
  nextBackend = std::move(backend);
  char name[] = "pyrolune";
  char* argv[] = {name, nullptr};
  return RunProgram(1, argv);
}

TEST(ProgramEntryDeathTest, EndsWith217AfterEveryFailureAnd0Otherwise) {
  struct Row {
    const char* name;
    bool withFormulaeLayout;
    const char* loopThrows;  // null: the loop ends when the events run out
    tk::ErrorChoice choice;
    int exitCode;
    const char* stderrPattern;
  };
  const Row rows[] = {
      {"no failure", true, nullptr, tk::ErrorChoice::Ok, 0, "^$"},
      {"the loop fails, OK", true, "Message loop failed", tk::ErrorChoice::Ok, 217,
       "error box: Message loop failed\\."},
      {"the loop fails, Cancel", true, "Message loop failed", tk::ErrorChoice::Cancel, 217,
       "error box: Message loop failed\\."},
      {"a layout is missing, OK", false, nullptr, tk::ErrorChoice::Ok, 217,
       "error box: Form resource TForm2 not found"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto backend = std::make_unique<FakeBackend>();
    backend->resources = ProgramLayouts();
    if (!row.withFormulaeLayout) {
      backend->resources.erase("TFORM2");
    }
    if (row.loopThrows) {
      const std::string message = row.loopThrows;
      backend->pendingEvents.push_back([message] { throw std::runtime_error(message); });
    }
    backend->errorChoice = row.choice;
    EXPECT_EXIT(std::exit(RunWith(std::move(backend))), ::testing::ExitedWithCode(row.exitCode),
                row.stderrPattern);
  }
}

}  // namespace
}  // namespace tk_test
