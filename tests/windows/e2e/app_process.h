#pragma once

// A program under test, started the way a user starts it, with its windows
// and its exit code.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/windows/e2e/native_ui.h"

namespace e2e {

class AppProcess {
 public:
  explicit AppProcess(const std::wstring& exe);
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;
  // Ends the program if a test left it running.
  ~AppProcess();

  DWORD ThreadId() const { return thread_; }
  // The exit code once the program has ended, or nullopt after the timeout.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs = kPatienceMs) const;
  // The program's top-level windows, visible or not, topmost first.
  std::vector<HWND> TopLevelWindows() const;
  // Its visible top-level window with this caption; null after the timeout.
  HWND WaitForWindow(const std::wstring& caption, DWORD timeoutMs = kPatienceMs) const;

 private:
  PROCESS_INFORMATION process_{};
  DWORD thread_ = 0;
};

}  // namespace e2e
