// Compares ComputeTemperature with the extended-precision path for every
// wavelength from 1 to 2,147,483,647, in both units and on every scale, split
// over all cores. Prints the number of mismatches, the first few, and the time
// taken; exits non-zero on any mismatch.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

#include "calc/temperature.h"
#include "support/extended_reference.h"

namespace {

constexpr std::int64_t kLongestWavelength = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kMismatchesKept = 10;

struct Findings {
  std::uint64_t mismatch_count = 0;
  std::vector<TemperatureMismatch> first_mismatches;
};

Findings CheckRange(std::int64_t first, std::int64_t last) {
  Findings findings;
  for (std::int64_t wavelength = first; wavelength <= last; ++wavelength) {
    CompareWithExtended(static_cast<std::int32_t>(wavelength),
                        [&findings](const TemperatureMismatch& mismatch) {
                          if (++findings.mismatch_count <= kMismatchesKept) {
                            findings.first_mismatches.push_back(mismatch);
                          }
                        });
  }
  return findings;
}

// One contiguous slice per thread: every wavelength costs the same, so equal
// slices finish together, and slice order keeps the mismatches in order.
Findings CheckEveryWavelength(unsigned thread_count) {
  std::vector<Findings> slices(thread_count);
  std::vector<std::thread> threads;
  const std::int64_t slice_length = (kLongestWavelength + thread_count - 1) / thread_count;
  for (unsigned i = 0; i < thread_count; ++i) {
    const std::int64_t first = 1 + i * slice_length;
    const std::int64_t last = std::min(kLongestWavelength, first + slice_length - 1);
    threads.emplace_back([&slices, i, first, last] { slices[i] = CheckRange(first, last); });
  }
  Findings all;
  for (unsigned i = 0; i < thread_count; ++i) {
    threads[i].join();
    all.mismatch_count += slices[i].mismatch_count;
    for (const TemperatureMismatch& mismatch : slices[i].first_mismatches) {
      if (all.first_mismatches.size() < kMismatchesKept) {
        all.first_mismatches.push_back(mismatch);
      }
    }
  }
  return all;
}

}  // namespace

int main() {
  const unsigned thread_count = std::max(1U, std::thread::hardware_concurrency());
  const auto start = std::chrono::steady_clock::now();
  const Findings findings = CheckEveryWavelength(thread_count);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  std::printf("wavelengths 1 to %lld, both units, all scales, %u threads\n",
              static_cast<long long>(kLongestWavelength), thread_count);
  std::printf("mismatches: %llu\n", static_cast<unsigned long long>(findings.mismatch_count));
  for (const TemperatureMismatch& mismatch : findings.first_mismatches) {
    std::printf("  %s\n", Describe(mismatch).c_str());
  }
  std::printf("elapsed: %.1f s\n", elapsed.count());
  return findings.mismatch_count == 0 ? 0 : 1;
}
