// An exe that carries none of Pyrolune's resources, runs in the console
// subsystem, imports a DLL of our own and a screen-reader library: everything
// the resource check is there to reject.
#include <windows.h>

#include <oleacc.h>

extern "C" __declspec(dllimport) int resource_probe_value();

int main() {
  // Never called with a real window: only the import matters.
  return resource_probe_value() == 0 ? 0 : static_cast<int>(GetRoleTextW(0, nullptr, 0));
}
