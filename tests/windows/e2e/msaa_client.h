#pragma once

// What a screen reader reads of another process's windows through MSAA
// (oleacc): objects and their elements, found from a window, a point on the
// screen or an event.

#include <windows.h>

#include <oleacc.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// IAccessible's interface id, spelled out: the one in mingw's import library
// is wrong.
inline constexpr IID kIAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// COM on the calling thread while it lives.
class ComThread {
 public:
  ComThread() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComThread(const ComThread&) = delete;
  ComThread& operator=(const ComThread&) = delete;
  ~ComThread() {
    if (joined_) {
      CoUninitialize();
    }
  }

 private:
  bool joined_;
};

// An accessible object, or one element of it (a child id).
class Accessible {
 public:
  Accessible() = default;
  Accessible(std::shared_ptr<IAccessible> object, LONG child)
      : object_(std::move(object)), child_(child) {}

  explicit operator bool() const { return object_ != nullptr; }
  bool IsElement() const { return child_ != CHILDID_SELF; }

  std::wstring Name() const;
  // Nullopt when it has none.
  std::optional<std::wstring> Value() const;
  // ROLE_SYSTEM_*; 0 when it tells none.
  LONG Role() const;
  LONG State() const;
  // On the screen.
  RECT Location() const;
  std::wstring DefaultAction() const;
  HRESULT DoDefaultAction() const;
  // The window of the object (of the element's object).
  HWND Window() const;
  // As a screen reader walks them: an element as it is, a child window as
  // the object of its client area.
  std::vector<Accessible> Children() const;

 private:
  VARIANT Self() const;

  std::shared_ptr<IAccessible> object_;
  LONG child_ = CHILDID_SELF;
};

// A role as the system words it; the words differ between systems.
std::string RoleText(LONG role);

// The object of a window's client area; empty if the window gives none.
Accessible ClientObject(HWND window);
// What lies at a point of the screen.
Accessible ObjectAtPoint(POINT screen);
// What an event names.
Accessible ObjectOfEvent(HWND window, LONG object, LONG child);

}  // namespace e2e
