#pragma once

// What the calculator must show, worked out from the rules of
// tests/random_input/rules.tsv and Wien's law in exact integer arithmetic,
// never from the program's code: an independent judge of its texts and
// results.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace random_input {

// The items of the selection groups, in order.
const std::vector<std::wstring>& Scales();
const std::vector<std::wstring>& Units();
inline constexpr int kKelvin = 0;

// The value of an entry, or nullopt for a text the program must refuse as not
// a whole number.
std::optional<std::int32_t> ParseEntry(std::wstring_view text);

// What a box must say of an entry it refuses; nullopt for one it takes.
std::optional<std::wstring> MessageFor(const std::wstring& entry);

// The result's text for a wavelength of at least 1 in Units()[unit], in whole
// degrees of Scales()[scale] truncated toward zero, grouped by `separator`.
std::wstring TemperatureText(std::int32_t wavelength, int unit, int scale,
                             std::wstring_view separator);

}  // namespace random_input
