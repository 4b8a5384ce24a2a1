/*
 * Parses the built-in table on the first lookup and answers every later one from the same map. A
 * line becomes a row filed under its first field. Rows finds the rows of a name; Row, Text and
 * Number each narrow the previous result and throw when it is not single. The references returned
 * point into the static map.
 */
#include "tests/windows/random_input/rules.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "rules_table.h"

namespace random_input {
namespace {

using Table = std::map<std::wstring, std::vector<Fields>, std::less<>>;

// The table is ASCII, and "\s" and "\t" stand for a space and a tab.
std::wstring FieldOf(std::string_view text) {
  std::wstring field;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (static_cast<unsigned char>(text[index]) > 0x7f) {
      throw std::runtime_error("the rules hold a character that is not ASCII");
    }
    // Any other backslash, or one ending the field, stays as it is: "a\sb" gives "a b", "a\b" is
    // unchanged.
    if (text[index] == '\\' && index + 1 < text.size() &&
        (text[index + 1] == 's' || text[index + 1] == 't')) {
      field += text[++index] == 's' ? L' ' : L'\t';
    } else {
      field += static_cast<wchar_t>(text[index]);
    }
  }
  return field;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // At the last part end is npos, and substr cuts the oversized count to what is left. Empty
    // text still gives one empty part.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) {
      return parts;
    }
    start = end + 1;
  }
}

Table ReadTable() {
  Table table;
  for (const std::string_view line : Split(kRulesTable, '\n')) {
    if (line.empty() || line.front() == '#') {
      continue;
    }
    Fields fields;
    for (const std::string_view field : Split(line, '\t')) {
      fields.push_back(FieldOf(field));
    }
    // The name becomes the key and leaves the row: "a", "b", "c" files {"b", "c"} under "a". A
    // repeated name adds rows in table order.
    std::wstring name = std::move(fields.front());
    fields.erase(fields.begin());
    table[std::move(name)].push_back(std::move(fields));
  }
  return table;
}

std::string Narrow(std::wstring_view name) {
  return std::string(name.begin(), name.end());
}

}  // namespace

const std::vector<Fields>& Rows(std::wstring_view name) {
  // If parsing throws, the table stays unset and the next call parses again.
  static const Table table = ReadTable();
  const auto found = table.find(name);
  if (found == table.end()) {
    throw std::runtime_error("the rules have no '" + Narrow(name) + "'");
  }
  return found->second;
}

const Fields& Row(std::wstring_view name) {
  const std::vector<Fields>& rows = Rows(name);
  if (rows.size() != 1) {
    throw std::runtime_error("the rules give '" + Narrow(name) + "' more than once");
  }
  return rows.front();
}

const std::wstring& Text(std::wstring_view name) {
  const Fields& fields = Row(name);
  if (fields.size() != 1) {
    throw std::runtime_error("the rule '" + Narrow(name) + "' is not one field");
  }
  return fields.front();
}

long long Number(std::wstring_view name) {
  return std::stoll(Text(name));
}

// A row holding only its name gives an empty vector; an empty field makes stoll throw.
std::vector<long long> Numbers(std::wstring_view name) {
  std::vector<long long> numbers;
  for (const std::wstring& field : Row(name)) {
    numbers.push_back(std::stoll(field));
  }
  return numbers;
}

}  // namespace random_input
