// shortcut_target LINK: prints what the shell link LINK (a .lnk file) starts,
// as the shell reads it: one "name=value" line each for its target, working
// folder, arguments and icon. Ends with 1 when the link cannot be read.

#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "support/wide_argument.h"

namespace {

void PrintField(const char* name, const wchar_t* value) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, value, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, value, -1, utf8.data(), length, nullptr, nullptr);
  std::printf("%s=%s\n", name, utf8.c_str());
}

bool PrintShortcut(const std::wstring& path) {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return false;
  }
  IPersistFile* file = nullptr;
  bool read = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
              SUCCEEDED(file->Load(path.c_str(), STGM_READ));
  if (read) {
    wchar_t text[MAX_PATH * 2] = {};
    int icon = 0;
    read = SUCCEEDED(link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH));
    PrintField("target", text);
    text[0] = L'\0';
    link->GetWorkingDirectory(text, MAX_PATH * 2);
    PrintField("folder", text);
    text[0] = L'\0';
    link->GetArguments(text, MAX_PATH * 2);
    PrintField("arguments", text);
    text[0] = L'\0';
    link->GetIconLocation(text, MAX_PATH * 2, &icon);
    PrintField("icon", (std::wstring(text) + L"," + std::to_wstring(icon)).c_str());
  }
  if (file) {
    file->Release();
  }
  link->Release();
  return read;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LINK\n", argv[0]);
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const bool read = PrintShortcut(pyrolune_support::WideArgument(argv[1]));
  CoUninitialize();
  if (!read) {
    std::fprintf(stderr, "%s: cannot read the shell link %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
