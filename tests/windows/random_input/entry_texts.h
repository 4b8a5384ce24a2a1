#pragma once

// Random texts for the wavelength entry: what a user types on purpose and by
// mistake, with weight on the edges of the whole-number rules (radix
// prefixes, signs, blanks, the 32-bit limits, the 255-character limit); the
// alphabets, the limits and the kinds' shares are those of the rules.

#include <random>
#include <string>

namespace random_input {

using Random = std::mt19937;

// A whole number from first to last, both included.
long long Between(Random& rng, long long first, long long last);
bool Chance(Random& rng, double probability);

std::wstring RandomEntryText(Random& rng);
// A text no rule takes, for a checkpoint to have refused.
std::wstring RefusedText(Random& rng);

}  // namespace random_input
