#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/toolkit/fake_backend.h"
#include "tests/toolkit/probe_form.h"
#include "tests/toolkit/simulated_user.h"

namespace tk_test {

// The fake back end installed as the application's, with the program's
// layouts and the probe window's among its resources, the thousands separator
// pinned to "," and RequireDerivedFormResource on, as at start-up.
class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Handed to tk::Application in SetUp; backend_ stays valid until TearDown.
  std::unique_ptr<FakeBackend> ownedBackend_ = std::make_unique<FakeBackend>();
  FakeBackend& backend_ = *ownedBackend_;
  SimulatedUser user_{backend_};
};

// What the user sees of the calculation.
struct Display {
  std::string entry;
  std::string result;
  bool degrees = false;
  int scale = 0;
  int unit = 0;

  bool operator==(const Display&) const = default;
};
void PrintTo(const Display& display, std::ostream* out);

inline constexpr int kKelvin = 0, kCelsius = 1, kFahrenheit = 2;
inline constexpr int kAngstroms = 0, kNanometers = 1;
inline constexpr bool kDegrees = true, kNoDegrees = false;
inline const std::string kNegativeEntryMessage = "Do not enter a negative number";

// Both windows of the program as start-up leaves them, the calculator shown
// and active with the focus in the entry.
class CalculatorTest : public ToolkitTest {
 protected:
  void SetUp() override;

  Display Shown();
  // The texts of the message boxes shown after the first `count`.
  std::vector<std::string> MessagesAfter(std::size_t count) const;
};

// How a back end may report the same user actions.
struct BackEndManner {
  const char* name;
  bool focusBeforePress;
  bool echoesFocus;
};
inline constexpr BackEndManner kBackEndManners[] = {
    {"PressThenRelease", false, false},
    {"FocusEnteredBeforePress", true, false},
    {"EchoesEveryFocusMove", false, true},
};
std::string MannerName(const ::testing::TestParamInfo<BackEndManner>& info);
void PrintTo(const BackEndManner& manner, std::ostream* out);

// CalculatorTest under each manner of reporting, for behaviour that must not
// depend on it.
class ManneredCalculatorTest : public CalculatorTest,
                               public ::testing::WithParamInterface<BackEndManner> {
 protected:
  void SetUp() override;
};

// The probe window alone, shown and active.
class ProbeTest : public ToolkitTest {
 protected:
  void SetUp() override;

  TProbeForm* probe_ = nullptr;
};

}  // namespace tk_test
