#pragma once

// A fresh Pyrolune for each test, its calculator window found and in front.

#include <gtest/gtest.h>

#include "tests/windows/e2e/app_process.h"
#include "tests/windows/e2e/calculator_window.h"
#include "tests/windows/e2e/driver_arguments.h"
#include "tests/windows/e2e/user_input.h"

namespace e2e {

class RunningCalculator : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(calculator_.Found()) << "no calculator window";
    ASSERT_TRUE(BringToForeground(calculator_.Form()));
  }

  AppProcess app_{Arguments().pyrolune};
  CalculatorWindow calculator_{app_};
};

}  // namespace e2e
