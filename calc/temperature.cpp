#include "calc/temperature.h"

namespace {

constexpr std::int64_t kWienConstant = 28'980'000;  // kelvin times ångström
constexpr std::int64_t kAngstromsPerNanometre = 10;

// A scale as T = factor * K - offset, both in hundredths, where 273.15, 1.8 and
// 459.67 are whole numbers: the temperature is then one exact integer quotient,
// and integer division truncates toward zero as the result must.
struct ScaleInHundredths {
  std::int64_t factor;
  std::int64_t offset;
};

constexpr std::int64_t kHundredths = 100;
constexpr ScaleInHundredths kKelvin{.factor = 100, .offset = 0};
constexpr ScaleInHundredths kCelsius{.factor = 100, .offset = 27'315};
constexpr ScaleInHundredths kFahrenheit{.factor = 180, .offset = 45'967};

ScaleInHundredths InHundredths(TemperatureScale scale) {
  switch (scale) {
    case TemperatureScale::Celsius:
      return kCelsius;
    case TemperatureScale::Fahrenheit:
      return kFahrenheit;
    case TemperatureScale::Kelvin:
      break;
  }
  return kKelvin;
}

}  // namespace

std::int32_t ComputeTemperature(std::int32_t wavelength, WavelengthUnit unit,
                                TemperatureScale scale) {
  // 64 bits hold every intermediate: the largest, 45,967 times ten times the
  // largest 32-bit wavelength, is below 10^15.
  const std::int64_t angstroms =
      unit == WavelengthUnit::Nanometre ? kAngstromsPerNanometre * wavelength : wavelength;
  const ScaleInHundredths hundredths = InHundredths(scale);
  // factor * W / L - offset, over the common denominator 100 * L.
  const std::int64_t temperature =
      (hundredths.factor * kWienConstant - hundredths.offset * angstroms) /
      (kHundredths * angstroms);
  // Every result lies between -459 and 52,163,540.
  return static_cast<std::int32_t>(temperature);
}
