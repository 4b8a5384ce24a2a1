#pragma once

// The libraries through which screen readers reach our windows (oleacc,
// oleaut32, ole32), loaded from the system folder, and the thread's COM
// apartment joined, when a screen reader first asks a window for its object
// or an event first needs them: a program nobody reads aloud pays for none
// of them at start, and the program file imports none of them.

#include <windows.h>

#include <oleacc.h>

namespace tk::win32 {

struct AccessibilityLibraries {
  decltype(&::LresultFromObject) lresultFromObject;
  decltype(&::CreateStdAccessibleObject) createStdAccessibleObject;
  decltype(&::AccessibleObjectFromWindow) accessibleObjectFromWindow;
  decltype(&::SysAllocStringLen) sysAllocStringLen;
  decltype(&::VariantInit) variantInit;
  decltype(&::CoDisconnectObject) coDisconnectObject;
  decltype(&::CoCreateInstance) coCreateInstance;
};

// Loads the libraries and joins COM on the first call; null, then and on
// every later call, when one of them cannot be loaded: the windows then
// offer screen readers the system's objects only.
const AccessibilityLibraries* LoadAccessibilityLibraries();

// The libraries once loaded. Only code that runs after a successful
// LoadAccessibilityLibraries calls it: our accessible objects.
const AccessibilityLibraries& Accessibility();

// Leaves the apartment joined by the first load, if any. The back end calls
// it once every window and its objects are gone.
void LeaveComApartment();

}  // namespace tk::win32
