#ifndef PYROLUNE_CALC_TEMPERATURE_H_
#define PYROLUNE_CALC_TEMPERATURE_H_

#include <cstdint>

// The values are the positions of the items in the calculator window's
// selection groups, so the window can pass its selected index straight through.
enum class TemperatureScale { Kelvin = 0, Celsius = 1, Fahrenheit = 2 };
enum class WavelengthUnit { Angstrom = 0, Nanometre = 1 };

// The temperature of a black body whose emission peaks at `wavelength`, by
// Wien's displacement law, truncated toward zero to a whole number. Exact for
// every wavelength and on every scale: no rounding error can move the result
// across a whole number.
//
// Precondition: wavelength >= 1. The caller refuses zero and negative entries
// before it asks for a temperature.
std::int32_t ComputeTemperature(std::int32_t wavelength, WavelengthUnit unit,
                                TemperatureScale scale);

#endif  // PYROLUNE_CALC_TEMPERATURE_H_
