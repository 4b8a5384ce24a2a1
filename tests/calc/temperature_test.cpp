#include "calc/temperature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if LDBL_MANT_DIG == 64
#include "support/extended_reference.h"
#endif

namespace {

constexpr std::int32_t kLongestWavelength = std::numeric_limits<std::int32_t>::max();
constexpr auto kAngstrom = WavelengthUnit::Angstrom;
constexpr auto kNanometre = WavelengthUnit::Nanometre;

struct TemperatureRow {
  const char* name;
  std::int32_t wavelength;
  WavelengthUnit unit;
  std::int32_t kelvin;
  std::int32_t celsius;
  std::int32_t fahrenheit;
};

// Worked values of the law, then the wavelengths where a scale's result is an
// exact whole number or steps across zero: there a rounding error of the
// smallest size would truncate to the wrong whole number.
constexpr TemperatureRow kTemperatureRows[] = {
    {"shortest wavelength, largest results", 1, kAngstrom, 28'980'000, 28'979'726, 52'163'540},
    {"kelvin exact, celsius 5522.85 truncated", 5000, kAngstrom, 5796, 5522, 9973},
    {"kelvin exactly 5000", 5796, kAngstrom, 5000, 4726, 8540},
    {"last celsius 0 from above", 106'485, kAngstrom, 272, 0, 30},
    {"negative fraction truncated toward zero", 200'000, kAngstrom, 144, -128, -198},
    {"last kelvin 1", 28'980'000, kAngstrom, 1, -272, -457},
    {"longest wavelength in angstroms", kLongestWavelength, kAngstrom, 0, -273, -459},
    {"one nanometre", 1, kNanometre, 2'898'000, 2'897'726, 5'215'940},
    {"500 nm equals 5000 angstroms", 500, kNanometre, 5796, 5522, 9973},
    {"kelvin 579.6 truncated", 5000, kNanometre, 579, 306, 583},
    {"celsius exactly -249", 1'200'000, kAngstrom, 24, -249, -416},
    {"celsius exactly -270, fahrenheit exactly -454", 9'200'000, kAngstrom, 3, -270, -454},
    {"celsius exactly -272", 25'200'000, kAngstrom, 1, -272, -457},
    {"celsius exactly -273", 193'200'000, kAngstrom, 0, -273, -459},
    {"first kelvin 0", 28'980'001, kAngstrom, 0, -272, -457},
    {"last kelvin 1 in nanometres", 2'898'000, kNanometre, 1, -272, -457},
    {"first kelvin 0 in nanometres", 2'898'001, kNanometre, 0, -272, -457},
    {"last celsius 1", 105'708, kAngstrom, 274, 1, 33},
    {"first celsius 0", 105'709, kAngstrom, 274, 0, 33},
    {"first celsius -1", 106'486, kAngstrom, 272, -1, 30},
    {"last fahrenheit 1", 113'235, kAngstrom, 255, -17, 1},
    {"first fahrenheit 0", 113'236, kAngstrom, 255, -17, 0},
    {"last fahrenheit 0", 113'728, kAngstrom, 254, -18, 0},
    {"first fahrenheit -1", 113'729, kAngstrom, 254, -18, -1},
    {"longest wavelength in nanometres", kLongestWavelength, kNanometre, 0, -273, -459},
};

TEST(ComputeTemperatureTest, GivesTheTruncatedExactValue) {
  for (const TemperatureRow& row : kTemperatureRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ComputeTemperature(row.wavelength, row.unit, TemperatureScale::Kelvin), row.kelvin);
    EXPECT_EQ(ComputeTemperature(row.wavelength, row.unit, TemperatureScale::Celsius), row.celsius);
    EXPECT_EQ(ComputeTemperature(row.wavelength, row.unit, TemperatureScale::Fahrenheit),
              row.fahrenheit);
  }
}

void AddWithNeighbours(std::vector<std::int32_t>& wavelengths, std::int64_t wavelength) {
  for (std::int64_t w = wavelength - 1; w <= wavelength + 1; ++w) {
    if (w >= 1 && w <= kLongestWavelength) {
      wavelengths.push_back(static_cast<std::int32_t>(w));
    }
  }
}

// A result can be an exact whole number only where the wavelength in angstroms
// divides the Wien constant times 100 (kelvin, celsius) or times 180
// (fahrenheit), since 273.15 and 459.67 are whole in hundredths. There
// truncation is most fragile, so each such wavelength is added with its
// neighbours, in angstroms and, as a tenth of it, in nanometres.
void AddWholeResultWavelengths(std::vector<std::int32_t>& wavelengths) {
  for (const std::int64_t numerator : {2'898'000'000LL, 5'216'400'000LL}) {
    for (std::int64_t divisor = 1; divisor * divisor <= numerator; ++divisor) {
      if (numerator % divisor != 0) {
        continue;
      }
      for (const std::int64_t angstroms : {divisor, numerator / divisor}) {
        AddWithNeighbours(wavelengths, angstroms);
        AddWithNeighbours(wavelengths, angstroms / 10);
      }
    }
  }
}

// Every short wavelength, where the results are large; then a fixed
// pseudo-random spread whose magnitudes are even on a log scale, so that each
// power of two up to the longest wavelength gets its share.
std::vector<std::int32_t> SampleWavelengths() {
  constexpr std::int32_t kEveryWavelengthUpTo = 1 << 16;
  constexpr int kSpreadSize = 300'000;
  constexpr int kMagnitudes = 31;
  std::vector<std::int32_t> wavelengths;
  for (std::int32_t w = 1; w <= kEveryWavelengthUpTo; ++w) {
    wavelengths.push_back(w);
  }
  std::mt19937 random_bits(20'240'601);
  for (int i = 0; i < kSpreadSize; ++i) {
    const auto bits = static_cast<std::uint32_t>(random_bits()) >> (1 + i % kMagnitudes);
    wavelengths.push_back(std::max(static_cast<std::int32_t>(bits), 1));
  }
  AddWholeResultWavelengths(wavelengths);
  AddWithNeighbours(wavelengths, kLongestWavelength / 10);
  AddWithNeighbours(wavelengths, kLongestWavelength);
  return wavelengths;
}

TEST(ComputeTemperatureTest, NanometresGiveTenTimesAsManyAngstroms) {
  for (const std::int32_t nanometres : SampleWavelengths()) {
    if (nanometres > kLongestWavelength / 10) {
      continue;
    }
    for (const auto scale :
         {TemperatureScale::Kelvin, TemperatureScale::Celsius, TemperatureScale::Fahrenheit}) {
      ASSERT_EQ(ComputeTemperature(nanometres, kNanometre, scale),
                ComputeTemperature(nanometres * 10, kAngstrom, scale))
          << nanometres << " nm, scale " << static_cast<int>(scale);
    }
  }
}

#if LDBL_MANT_DIG == 64
TEST(ComputeTemperatureTest, AgreesWithExtendedPrecisionOverASample) {
  constexpr std::size_t kMismatchesShown = 10;
  std::size_t mismatch_count = 0;
  std::string shown;
  for (const std::int32_t wavelength : SampleWavelengths()) {
    CompareWithExtended(wavelength, [&](const TemperatureMismatch& mismatch) {
      if (++mismatch_count <= kMismatchesShown) {
        shown += Describe(mismatch) + "\n";
      }
    });
  }
  EXPECT_EQ(mismatch_count, 0U) << shown;
}
#endif

}  // namespace
