// The start-up benchmark's Windows reference: a bare Win32 program with
// Pyrolune's manifest, the calculator window's dozen controls at their places
// and the same fonts (the message font, bold, a 19-pixel bold and a 9-pixel
// one), made the plainest way: system classes only, labels as static
// controls, no layout to read, no icon, no second window.
//
// Words on the command line add, one at a time, what Pyrolune does beyond
// it before its window shows, so that the benchmark can say what each costs:
//   taskbar    a hidden top-level window, made first, that owns the form
//              (Pyrolune's taskbar button)
//   icon       the program's icon, loaded and set on each window made
//              (reference.rc carries it)
//   formulae   a second, hidden window with the formulae window's four
//              multi-line entries, made at start
//   a11y-libs  the screen-reader libraries loaded and COM joined at start

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

struct Fonts {
  HFONT normal;
  HFONT bold;
  HFONT result;
  HFONT small;
};

HFONT MessageFontVariant(LONG height, LONG weight) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW font = metrics.lfMessageFont;
  if (height != 0) {
    font.lfHeight = height;
    font.lfWidth = 0;
  }
  if (weight != 0) {
    font.lfWeight = weight;
  }
  return CreateFontIndirectW(&font);
}

HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int left,
           int top, int width, int height, HFONT font, DWORD exStyle = 0) {
  HWND child = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, left, top,
                               width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// Returns the entry, which takes the focus.
HWND CreateControls(HWND form, const Fonts& fonts) {
  Child(form, WC_STATICW, L"Peak wavelength", SS_LEFT, 8, 24, 96, 15, fonts.bold);
  HWND entry = Child(form, WC_EDITW, L"0", WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, 213, 23, 64, 23,
                     fonts.normal, WS_EX_CLIENTEDGE);
  Child(form, WC_STATICW, L"Temperature", SS_LEFT, 8, 102, 73, 15, fonts.bold);
  Child(form, WC_STATICW, L"0", SS_RIGHT, 162, 96, 101, 21, fonts.result);
  Child(form, WC_BUTTONW, L"Calculate", WS_TABSTOP | BS_PUSHBUTTON, 184, 159, 64, 25, fonts.normal);
  // Hidden until a scale other than kelvin is chosen.
  ShowWindow(Child(form, WC_STATICW, L"degrees", SS_LEFT, 269, 102, 45, 15, fonts.bold), SW_HIDE);
  Child(form, WC_BUTTONW, L"Stay on top", WS_TABSTOP | BS_CHECKBOX | BS_LEFTTEXT, 8, 162, 80, 19,
        fonts.normal);
  Child(form, WC_BUTTONW, L"", BS_GROUPBOX, 95, 48, 104, 105, fonts.normal);
  const wchar_t* scales[] = {L"Kelvin", L"Celsius", L"Farenheight"};
  for (int item = 0; item < 3; ++item) {
    Child(form, WC_BUTTONW, scales[item], BS_RADIOBUTTON, 104, 64 + item * 28, 90, 20,
          fonts.normal);
  }
  Child(form, WC_BUTTONW, L"Formulae", WS_TABSTOP | BS_PUSHBUTTON, 100, 159, 75, 25, fonts.normal);
  Child(form, WC_BUTTONW, L"", BS_GROUPBOX, 95, -16, 104, 80, fonts.normal);
  const wchar_t* units[] = {L"Angstroms", L"Nanometers"};
  for (int item = 0; item < 2; ++item) {
    Child(form, WC_BUTTONW, units[item], BS_RADIOBUTTON, 104, 4 + item * 28, 90, 20, fonts.normal);
  }
  Child(form, WC_STATICW, L"", SS_ETCHEDHORZ, 8, 64, 321, 2, fonts.normal);
  Child(form, WC_STATICW, L"Pyrolune team, 2026", SS_LEFT, 232, 188, 102, 12, fonts.small);
  return entry;
}

HWND TaskbarWindow(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"ReferenceTaskbar";
  RegisterClassExW(&windowClass);
  return CreateWindowExW(0, L"ReferenceTaskbar", L"Pyrolune",
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS, 0, 0, 0, 0, nullptr,
                         nullptr, instance, nullptr);
}

void SetIcon(HWND window, HINSTANCE instance) {
  for (const auto& [kind, width, height] :
       {std::tuple{WPARAM{ICON_BIG}, SM_CXICON, SM_CYICON},
        std::tuple{WPARAM{ICON_SMALL}, SM_CXSMICON, SM_CYSMICON}}) {
    HANDLE icon = LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(width),
                             GetSystemMetrics(height), LR_SHARED);
    SendMessageW(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
  }
}

// The formulae window's frame and its four memos, hidden.
void FormulaeWindow(HWND owner, const Fonts& fonts) {
  constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  HWND window = CreateWindowExW(0, L"ReferenceForm", L"Formulae", kStyle, 652, 224, 425, 304, owner,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  const DWORD memo = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL;
  Child(window, WC_EDITW, L"28,980,000 / Peak wavelength", memo | ES_READONLY, 16, 40, 384, 56,
        fonts.normal, WS_EX_CLIENTEDGE);
  Child(window, WC_EDITW, L"1 Nanometer = 10 Angstroms", memo, 16, 104, 384, 56, fonts.normal,
        WS_EX_CLIENTEDGE);
  Child(window, WC_EDITW, L"Celsius = Kelvin - 273.15", memo | ES_READONLY, 16, 168, 384, 56,
        fonts.normal, WS_EX_CLIENTEDGE);
  Child(window, WC_EDITW, L"Farenheight = Kelvin x 9/5 - 459.67", memo | ES_READONLY, 16, 233, 384,
        26, fonts.normal, WS_EX_CLIENTEDGE);
}

void LoadScreenReaderLibraries() {
  for (const wchar_t* name : {L"oleacc.dll", L"oleaut32.dll", L"ole32.dll"}) {
    LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  using Join = HRESULT(WINAPI*)(void*, DWORD);
  auto join = reinterpret_cast<Join>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"ole32.dll"), "CoInitializeEx")));
  if (join) {
    join(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  }
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The C runtime's words (-municode), not shell32's parser: loading
  // shell32 would cost the reference what Pyrolune does not pay.
  const std::vector<std::wstring_view> added(__wargv + 1, __wargv + __argc);
  const auto adds = [&added](std::wstring_view what) {
    return std::find(added.begin(), added.end(), what) != added.end();
  };
  if (adds(L"a11y-libs")) {
    LoadScreenReaderLibraries();
  }
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const Fonts fonts{MessageFontVariant(0, 0), MessageFontVariant(0, FW_BOLD),
                    MessageFontVariant(-19, FW_BOLD), MessageFontVariant(-9, 0)};

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &FormProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"ReferenceForm";
  RegisterClassExW(&windowClass);
  HWND owner = adds(L"taskbar") ? TaskbarWindow(instance) : nullptr;
  if (owner && adds(L"icon")) {
    SetIcon(owner, instance);
  }

  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
  RECT outer{311, 208, 311 + 345, 208 + 203};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  HWND form = CreateWindowExW(kExStyle, L"ReferenceForm", L"Pyrolune", kStyle, 311, 208,
                              outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                              instance, nullptr);
  if (adds(L"icon")) {
    SetIcon(form, instance);
  }
  HWND entry = CreateControls(form, fonts);
  if (adds(L"formulae")) {
    FormulaeWindow(owner, fonts);
  }
  ShowWindow(form, SW_SHOW);
  SetFocus(entry);
  if (owner) {
    ShowWindow(owner, SW_SHOWNA);
  }

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  for (HFONT font : {fonts.normal, fonts.bold, fonts.result, fonts.small}) {
    DeleteObject(font);
  }
  return 0;
}
