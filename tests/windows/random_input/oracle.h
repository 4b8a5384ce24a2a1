#pragma once

// What the calculator must show, worked out from the README's rules and
// Wien's law in exact integer arithmetic, never from the program's code: an
// independent judge of its texts and results.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace random_input {

// The items of the selection groups, in order.
inline constexpr const wchar_t* kScales[] = {L"Kelvin", L"Celsius", L"Farenheight"};
inline constexpr const wchar_t* kUnits[] = {L"Angstroms", L"Nanometers"};
inline constexpr int kKelvin = 0;
inline constexpr int kNanometres = 1;

// The value of an entry, or nullopt for a text the program must refuse as not
// a whole number.
std::optional<std::int32_t> ParseEntry(std::wstring_view text);

// The result's text for a wavelength of at least 1 in kUnits[unit], in whole
// degrees of kScales[scale] truncated toward zero, grouped by `separator`.
std::wstring TemperatureText(std::int32_t wavelength, int unit, int scale,
                             std::wstring_view separator);

}  // namespace random_input
