#ifndef PYROLUNE_SUPPORT_EXTENDED_REFERENCE_H_
#define PYROLUNE_SUPPORT_EXTENDED_REFERENCE_H_

// A second, independent evaluation of the temperature law, used to check
// ComputeTemperature: step by step in extended floating point, each operation
// rounded to nearest, which is how the result was first defined. Shared by the
// sampled test and the exhaustive check so that both compare against the same
// path.

#include <cfloat>
#include <cstdint>
#include <string>

#include "calc/temperature.h"

static_assert(LDBL_MANT_DIG == 64, "the reference needs long double with a 64-bit significand");

inline constexpr WavelengthUnit kAllUnits[] = {WavelengthUnit::Angstrom, WavelengthUnit::Nanometre};
inline constexpr TemperatureScale kAllScales[] = {
    TemperatureScale::Kelvin, TemperatureScale::Celsius, TemperatureScale::Fahrenheit};

// The literals are long double so that each constant is the nearest extended
// value, not a double widened afterwards.
inline std::int32_t ExtendedTemperature(std::int32_t wavelength, WavelengthUnit unit,
                                        TemperatureScale scale) {
  long double angstroms = static_cast<long double>(wavelength);
  if (unit == WavelengthUnit::Nanometre) {
    angstroms *= 10.0L;
  }
  const long double kelvin = 28'980'000.0L / angstroms;
  long double temperature = kelvin;
  if (scale == TemperatureScale::Celsius) {
    temperature = kelvin - 273.15L;
  } else if (scale == TemperatureScale::Fahrenheit) {
    temperature = kelvin * 1.8L - 459.67L;
  }
  // Truncated into 64 bits, of which the low 32 are the result.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(temperature));
}

struct TemperatureMismatch {
  std::int32_t wavelength;
  WavelengthUnit unit;
  TemperatureScale scale;
  std::int32_t computed;
  std::int32_t extended;
};

inline std::string Describe(const TemperatureMismatch& mismatch) {
  static constexpr const char* kUnitNames[] = {"angstrom", "nanometre"};
  static constexpr const char* kScaleNames[] = {"kelvin", "celsius", "fahrenheit"};
  return std::to_string(mismatch.wavelength) + " " + kUnitNames[static_cast<int>(mismatch.unit)] +
         " " + kScaleNames[static_cast<int>(mismatch.scale)] + ": computed " +
         std::to_string(mismatch.computed) + ", extended " + std::to_string(mismatch.extended);
}

// Hands `report` every unit and scale on which ComputeTemperature and the
// extended path disagree for `wavelength`.
template <typename Report>
void CompareWithExtended(std::int32_t wavelength, Report&& report) {
  for (const WavelengthUnit unit : kAllUnits) {
    for (const TemperatureScale scale : kAllScales) {
      const std::int32_t computed = ComputeTemperature(wavelength, unit, scale);
      const std::int32_t extended = ExtendedTemperature(wavelength, unit, scale);
      if (computed != extended) {
        report(TemperatureMismatch{wavelength, unit, scale, computed, extended});
      }
    }
  }
}

#endif  // PYROLUNE_SUPPORT_EXTENDED_REFERENCE_H_
