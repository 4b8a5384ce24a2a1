// Random input against the Windows program for a bounded time, run under Wine
// beside it: real keys and clicks (SendInput) to every control, both windows
// and every message box, each checked against an independent model of the
// calculator as it goes; then the program must close with exit code 0.
//
// Usage: pyrolune_random_input PYROLUNE_EXE [LOCALE_SEPARATOR]
// Environment: PYROLUNE_RANDOM_SECONDS, how long to send input (60 when
// unset); PYROLUNE_RANDOM_SEED, the seed of a run to replay (a new one,
// printed, when unset).

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "support/wide_argument.h"
#include "tests/windows/e2e/app_process.h"
#include "tests/windows/random_input/journal.h"
#include "tests/windows/random_input/session.h"

namespace {

// About every five seconds.
constexpr long kCheckpointActions = 12;

std::uint32_t SeedOfThisRun() {
  if (const char* given = std::getenv("PYROLUNE_RANDOM_SEED"); given && *given) {
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  }
  return std::random_device{}();
}

double SecondsOfThisRun() {
  const char* given = std::getenv("PYROLUNE_RANDOM_SECONDS");
  return given && *given ? std::strtod(given, nullptr) : 60;
}

// Checkpoints come after a number of actions, not of seconds, so that a seed
// replays the same run however fast the machine is.
void SendRandomInput(random_input::Session& session, double seconds) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  for (long actions = 0;; ++actions) {
    if (actions % kCheckpointActions == 0 || GetTickCount64() >= deadline) {
      session.Checkpoint();
    }
    if (GetTickCount64() >= deadline) {
      return;
    }
    session.RandomAction();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s PYROLUNE_EXE [LOCALE_SEPARATOR]\n", argv[0]);
    return 2;
  }
  const std::uint32_t seed = SeedOfThisRun();
  const double seconds = SecondsOfThisRun();
  std::fprintf(stderr, "random input for %g s, seed %lu\n", seconds,
               static_cast<unsigned long>(seed));
  random_input::Journal journal(seed);
  try {
    e2e::AppProcess app(pyrolune_support::WideArgument(argv[1]));
    random_input::Random rng(seed);
    random_input::Session session(app, argc == 3 ? pyrolune_support::WideArgument(argv[2]) : L",",
                                  journal, rng);
    SendRandomInput(session, seconds);
    session.Close();
  } catch (const random_input::RunFailure& failure) {
    std::fprintf(stderr, "FAILED: %s\n", failure.what());
    return 1;
  } catch (const std::exception& error) {
    journal.Note(std::string("stopped by: ") + error.what());
    std::fprintf(stderr, "FAILED: %s\n%s\n", error.what(), journal.Summary().c_str());
    return 1;
  }
  std::fprintf(stderr, "%s\n", journal.Summary().c_str());
  return 0;
}
