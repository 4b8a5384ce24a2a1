// Implements the embedded resources for Win32: the window layouts as RCDATA
// named after their class ("TFORM1"), read in place with FindResourceW,
// LoadResource and LockResource; the icon group "MAINICON" for captions and
// the taskbar; and the program's own path.

#include "toolkit/win32/backend_parts.h"

namespace tk::win32 {
namespace {

HINSTANCE Program() {
  return GetModuleHandleW(nullptr);
}

}  // namespace

std::string ReadExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        Checked(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())),
                "GetModuleFileNameW");
    if (length < path.size()) {
      path.resize(length);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

std::optional<std::string> ReadLayoutResource(const std::string& name) {
  HRSRC resource = FindResourceW(Program(), Widen(name).c_str(), RT_RCDATA);
  if (!resource) {
    return std::nullopt;
  }
  HGLOBAL loaded = Checked(LoadResource(Program(), resource), "LoadResource");
  const void* bytes = Checked(LockResource(loaded), "LockResource");
  return std::string(static_cast<const char*>(bytes), SizeofResource(Program(), resource));
}

void SetApplicationIcon(HWND window) {
  struct Size {
    WPARAM kind;
    int width;
    int height;
  };
  for (const Size& size :
       {Size{ICON_BIG, SM_CXICON, SM_CYICON}, Size{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
    // Shared: loaded once, owned by the system, never destroyed by hand.
    HANDLE icon = LoadImageW(Program(), L"MAINICON", IMAGE_ICON, GetSystemMetrics(size.width),
                             GetSystemMetrics(size.height), LR_SHARED);
    if (icon) {
      SendMessageW(window, WM_SETICON, size.kind, reinterpret_cast<LPARAM>(icon));
    }
  }
}

}  // namespace tk::win32
