// Implements the loading of the screen-reader libraries: by name from the
// system folder only (never from the program's folder or the current one),
// each function looked up once.

#include "toolkit/win32/accessibility_libraries.h"

#include <objbase.h>

#include <optional>

namespace tk::win32 {
namespace {

HMODULE LoadSystemLibrary(const wchar_t* name) {
  return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Casting through void (*)() is how a looked-up address becomes a typed
// function pointer without a cast warning.
template <class Function>
bool Find(HMODULE library, const char* name, Function*& function) {
  function =
      library
          ? reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)))
          : nullptr;
  return function != nullptr;
}

std::optional<AccessibilityLibraries> Load() {
  HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
  HMODULE oleaut32 = LoadSystemLibrary(L"oleaut32.dll");
  HMODULE ole32 = LoadSystemLibrary(L"ole32.dll");
  AccessibilityLibraries loaded{};
  const bool complete =
      Find(oleacc, "LresultFromObject", loaded.lresultFromObject) &&
      Find(oleacc, "CreateStdAccessibleObject", loaded.createStdAccessibleObject) &&
      Find(oleacc, "AccessibleObjectFromWindow", loaded.accessibleObjectFromWindow) &&
      Find(oleaut32, "SysAllocStringLen", loaded.sysAllocStringLen) &&
      Find(oleaut32, "VariantInit", loaded.variantInit) &&
      Find(ole32, "CoDisconnectObject", loaded.coDisconnectObject) &&
      Find(ole32, "CoCreateInstance", loaded.coCreateInstance);
  if (!complete) {
    return std::nullopt;
  }
  return loaded;
}

// The apartment's end, looked up when it was joined.
decltype(&::CoUninitialize) joinedApartment = nullptr;

// Joins the thread to a single-threaded apartment, through which other
// processes reach the objects our windows hand out. A thread already in
// another kind of apartment stays there, as before the libraries were lazy.
void JoinComApartment() {
  HMODULE ole32 = GetModuleHandleW(L"ole32.dll");
  decltype(&::CoInitializeEx) join = nullptr;
  decltype(&::CoUninitialize) leave = nullptr;
  if (Find(ole32, "CoInitializeEx", join) && Find(ole32, "CoUninitialize", leave) &&
      SUCCEEDED(join(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
    joinedApartment = leave;
  }
}

struct Loading {
  bool tried = false;
  std::optional<AccessibilityLibraries> libraries;
};

Loading& State() {
  static Loading state;
  return state;
}

}  // namespace

const AccessibilityLibraries* LoadAccessibilityLibraries() {
  Loading& state = State();
  if (!state.tried) {
    state.tried = true;
    state.libraries = Load();
    if (state.libraries) {
      JoinComApartment();
    }
  }
  return state.libraries ? &*state.libraries : nullptr;
}

const AccessibilityLibraries& Accessibility() {
  return *State().libraries;
}

void LeaveComApartment() {
  if (joinedApartment) {
    joinedApartment();
    joinedApartment = nullptr;
  }
}

}  // namespace tk::win32
