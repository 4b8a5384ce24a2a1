#pragma once

// The rules every random run holds the program to, and the texts its random
// user types: tests/random_input/rules.tsv, which the desktop and web runs
// read too, built into the driver so that it carries them wherever it runs.

#include <string>
#include <string_view>
#include <vector>

namespace random_input {

using Fields = std::vector<std::wstring>;

// The fields of every row of the rule `name`; throws for a name the table
// does not hold.
const std::vector<Fields>& Rows(std::wstring_view name);
// The fields of a rule given once.
const Fields& Row(std::wstring_view name);
const std::wstring& Text(std::wstring_view name);
long long Number(std::wstring_view name);
std::vector<long long> Numbers(std::wstring_view name);

}  // namespace random_input
