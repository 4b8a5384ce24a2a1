// The result under the system's colour schemes: readable on the face of a
// high-contrast scheme (at least 4.5:1, measured from the screen), and the
// designed blue on the usual face.
//
// Wine refuses SPI_SETHIGHCONTRAST (ERROR_INVALID_SPI_VALUE) and never
// reports HCF_HIGHCONTRASTON, and a program it runs keeps the system colours
// it started with: another program's SetSysColors reaches it as
// WM_SYSCOLORCHANGE, but GetSysColor still gives the old colours there. What
// Wine honours is the scheme in the registry (HKCU\Control Panel\Colors),
// which a program started after it paints with, and SetSysColors within one
// process: there the back end itself, in this process, must hear the change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/windows/e2e/app_process.h"
#include "tests/windows/e2e/calculator_window.h"
#include "tests/windows/e2e/driver_arguments.h"
#include "tests/windows/e2e/label_pixels.h"
#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/user_input.h"
#include "toolkit/core/application.h"
#include "toolkit/core/text_color.h"

namespace e2e {
namespace {

// The part of the result's box that RadioGroup1, above it, leaves free
// (ui/Unit1.layout).
constexpr RECT kResultFree{199, 96, 263, 117};

double Contrast(COLORREF first, COLORREF second) {
  // TColor holds 0x00BBGGRR, as a COLORREF does.
  return tk::ContrastRatio(tk::TColor{first}, tk::TColor{second});
}

// The face is the commonest colour of the free part of the result's box; the
// ink is the colour that stands out from it most, the inside of the glyphs.
struct ResultColors {
  COLORREF face = 0;
  COLORREF ink = 0;

  std::string Describe() const {
    char text[80];
    std::snprintf(text, sizeof text, "ink %06lX on face %06lX (0xBBGGRR): %.2f:1", ink, face,
                  Contrast(ink, face));
    return text;
  }
};

ResultColors ResultColorsOf(HWND form) {
  const std::vector<COLORREF> pixels = ScreenColors(form, kResultFree);
  std::map<COLORREF, int> counts;
  for (COLORREF pixel : pixels) {
    ++counts[pixel];
  }
  ResultColors colors;
  colors.face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                  return a.second < b.second;
                })->first;
  colors.ink = *std::max_element(pixels.begin(), pixels.end(), [&](COLORREF a, COLORREF b) {
    return Contrast(a, colors.face) < Contrast(b, colors.face);
  });
  return colors;
}

// One value of the user's colour scheme, "R G B", set for as long as it
// lives and then put back as it was.
class SchemeColor {
 public:
  SchemeColor(const wchar_t* name, COLORREF color) : name_(name) {
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, nullptr, 0,
                    KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
    wchar_t value[64];
    DWORD size = sizeof value;
    if (RegQueryValueExW(key_, name_, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
        ERROR_SUCCESS) {
      previous_ = std::wstring(value, size / sizeof(wchar_t)).c_str();
    }
    Set(std::to_wstring(GetRValue(color)) + L" " + std::to_wstring(GetGValue(color)) + L" " +
        std::to_wstring(GetBValue(color)));
  }
  SchemeColor(const SchemeColor&) = delete;
  SchemeColor& operator=(const SchemeColor&) = delete;
  ~SchemeColor() {
    if (previous_) {
      Set(*previous_);
    } else {
      RegDeleteValueW(key_, name_);
    }
    RegCloseKey(key_);
  }

 private:
  void Set(const std::wstring& value) {
    RegSetValueExW(key_, name_, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }

  const wchar_t* name_;
  HKEY key_ = nullptr;
  std::optional<std::wstring> previous_;
};

struct Scheme {
  const char* name;
  COLORREF face;  // of buttons and dialogs, which the forms are filled with
  COLORREF text;  // on that face
};

// The result's colours after a calculation, in a program started under the
// scheme.
ResultColors ResultColorsUnder(const Scheme& scheme) {
  const SchemeColor face(L"ButtonFace", scheme.face);
  const SchemeColor text(L"ButtonText", scheme.text);
  const SchemeColor window(L"Window", scheme.face);
  const SchemeColor windowText(L"WindowText", scheme.text);
  AppProcess app(Arguments().pyrolune);
  CalculatorWindow calculator(app);
  ResultColors colors;
  if (!calculator.Found() || !BringToForeground(calculator.Form())) {
    ADD_FAILURE() << "no calculator window";
    return colors;
  }
  calculator.EnterWavelength(L"5000");
  // "5,796" is wider than the first "0": its ink reaches half the free part.
  WaitUntil([&] {
    colors = ResultColorsOf(calculator.Form());
    const std::vector<COLORREF> pixels = ScreenColors(calculator.Form(), kResultFree);
    const LONG width = kResultFree.right - kResultFree.left;
    LONG leftmost = width;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (pixels[i] == colors.ink) {
        leftmost = std::min(leftmost, static_cast<LONG>(i % static_cast<std::size_t>(width)));
      }
    }
    // Until the text is drawn, the face is all there is.
    return colors.ink != colors.face && leftmost < width / 2;
  });
  return colors;
}

TEST(ColorSchemeTest, ResultIsReadableOnTheFaceOfADarkScheme) {
  const Scheme schemes[] = {
      {"High Contrast Black", RGB(0, 0, 0), RGB(255, 255, 255)},
      {"a dark grey face", RGB(0x32, 0x32, 0x32), RGB(0xEE, 0xEE, 0xEE)},
  };
  for (const Scheme& scheme : schemes) {
    SCOPED_TRACE(scheme.name);
    const ResultColors colors = ResultColorsUnder(scheme);
    ASSERT_EQ(colors.face, scheme.face)
        << "the scheme did not reach the program: " << colors.Describe();
    EXPECT_GE(Contrast(colors.ink, colors.face), tk::kLeastTextContrast) << colors.Describe();
  }
}

// Dispatches what this thread's windows were sent, until `condition` holds.
bool PumpUntil(const std::function<bool()>& condition) {
  return WaitUntil([&] {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
    return condition();
  });
}

TEST(ColorSchemeTest, TheBackEndHearsANewSchemeWhileItRuns) {
  int argc = 0;
  tk::Application.SetBackend(tk::CreatePlatformBackend(argc, nullptr));
  tk::Application.Initialize();
  const int elements[] = {COLOR_BTNFACE, COLOR_BTNTEXT};
  const COLORREF usual[] = {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)};
  const COLORREF highContrastBlack[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
  const tk::SystemColors before = tk::Application.Colors();
  SetSysColors(2, elements, highContrastBlack);
  const tk::SystemColors expected{tk::TColor{highContrastBlack[0]},
                                  tk::TColor{highContrastBlack[1]}, false};
  const bool heard = PumpUntil([&] { return tk::Application.Colors() == expected; });
  const tk::SystemColors after = tk::Application.Colors();
  SetSysColors(2, elements, usual);
  PumpUntil([&] { return tk::Application.Colors() == before; });
  tk::Application.Shutdown();
  EXPECT_EQ(before.face, tk::TColor{usual[0]});
  EXPECT_TRUE(heard) << "the core still has face " << std::hex << static_cast<unsigned>(after.face)
                     << " and text " << static_cast<unsigned>(after.text);
}

}  // namespace
}  // namespace e2e
