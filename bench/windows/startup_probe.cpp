// Starts a program and measures, from the moment it is created, the time
// until its first top-level window is visible; then, once it has settled,
// its working set. Closes it as a user does and waits for its end.
//
// Usage: startup_probe EXE [SETTLE_MS [WORD...]]   (the words go to EXE)
// Prints one line: shown_ms=... working_set_kib=...

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/wide_argument.h"

namespace {

struct Search {
  DWORD processId;
  HWND found = nullptr;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && IsWindowVisible(window)) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

double MillisecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now{};
  LARGE_INTEGER frequency{};
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s EXE [SETTLE_MS [WORD...]]\n", argv[0]);
    return 2;
  }
  const std::wstring exe = pyrolune_support::WideArgument(argv[1]);
  const DWORD settleMs = argc >= 3 ? static_cast<DWORD>(std::atoi(argv[2])) : 1000;
  std::wstring commandLine = L"\"" + exe + L"\"";
  for (int word = 3; word < argc; ++word) {
    commandLine += L" " + pyrolune_support::WideArgument(argv[word]);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER start{};
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "cannot start %s: error %lu\n", argv[1], GetLastError());
    return 1;
  }
  Search search{process.dwProcessId};
  double shownMs = 0;
  for (;;) {
    EnumWindows(&FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      shownMs = MillisecondsSince(start);
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0 ||
        MillisecondsSince(start) > 30000) {
      std::fprintf(stderr, "%s showed no window\n", argv[1]);
      TerminateProcess(process.hProcess, 1);
      return 1;
    }
  }
  Sleep(settleMs);
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  if (!GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory)) {
    std::fprintf(stderr, "cannot read the working set: error %lu\n", GetLastError());
    return 1;
  }
  PostMessageW(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    std::fprintf(stderr, "%s did not end on WM_CLOSE\n", argv[1]);
    TerminateProcess(process.hProcess, 1);
    return 1;
  }
  std::printf("shown_ms=%.1f working_set_kib=%llu\n", shownMs,
              static_cast<unsigned long long>(memory.WorkingSetSize / 1024));
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}
