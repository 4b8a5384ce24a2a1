#include "calc/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::optional<std::int32_t> kFails = std::nullopt;

struct ParseRow {
  const char* name;
  std::string text;
  std::optional<std::int32_t> value;
};

const ParseRow kParseRows[] = {
    // Blanks: only leading spaces and tabs.
    {"bare digit", "7", 7},
    {"leading spaces", "   7", 7},
    {"leading tab", "\t7", 7},
    {"leading spaces and tabs mixed", " \t \t7", 7},
    {"trailing space", "7 ", kFails},
    {"trailing tab", "7\t", kFails},
    {"leading newline", "\n7", kFails},
    {"leading carriage return", "\r7", kFails},
    {"leading no-break space", "\u00A07", kFails},
    {"empty", "", kFails},
    {"blanks alone", " \t ", kFails},
    // Signs: one, directly before the number.
    {"plus sign", "+7", 7},
    {"minus sign", "-7", -7},
    {"blanks before the sign", "  -7", -7},
    {"minus zero", "-0", 0},
    {"blank between minus and digit", "- 7", kFails},
    {"blank between plus and digit", "+ 7", kFails},
    {"two signs", "+-7", kFails},
    {"two minus signs", "--7", kFails},
    {"lone minus", "-", kFails},
    {"lone plus", "+", kFails},
    {"sign after the digits", "7-", kFails},
    // Leading zeros in any radix.
    {"leading zeros", "007", 7},
    {"leading zeros after minus", "-007", -7},
    {"leading hexadecimal zeros", "$00ff", 255},
    {"leading binary zeros", "%0001", 1},
    {"leading octal zeros", "&0017", 15},
    // Prefixes.
    {"dollar hexadecimal lower case", "$ff", 255},
    {"dollar hexadecimal upper case", "$FF", 255},
    {"x hexadecimal", "x1A", 26},
    {"capital X hexadecimal", "X1a", 26},
    {"0x hexadecimal", "0x1A", 26},
    {"0X hexadecimal", "0X1a", 26},
    {"percent binary", "%101", 5},
    {"ampersand octal", "&17", 15},
    {"plus before prefix", "+$ff", 255},
    {"minus before prefix", "-$ff", -255},
    {"blanks before prefix", " \t$ff", 255},
    {"hexadecimal zero", "$0", 0},
    {"lone dollar", "$", kFails},
    {"lone x", "x", kFails},
    {"0x without digits", "0x", kFails},
    {"0X without digits", "0X", kFails},
    {"lone percent", "%", kFails},
    {"lone ampersand", "&", kFails},
    {"minus and prefix without digits", "-$", kFails},
    {"blank after prefix", "$ ff", kFails},
    {"sign after prefix", "$-1", kFails},
    {"two prefixes", "0x$1", kFails},
    {"prefix after prefix", "$0x1", kFails},
    {"0x after a leading zero", "00x1", kFails},
    {"binary b prefix is not a prefix", "0b101", kFails},
    // Digits must belong to the radix and run to the end.
    {"binary digit 2", "%102", kFails},
    {"octal digit 8", "&8", kFails},
    {"hexadecimal g", "$fg", kFails},
    {"hexadecimal letter in decimal", "1a", kFails},
    {"decimal point", "1.0", kFails},
    {"comma", "1,000", kFails},
    {"exponent", "1e3", kFails},
    {"trailing letters", "12abc", kFails},
    {"letters alone", "abc", kFails},
    {"embedded NUL", "7\0"s, kFails},
    {"fullwidth digit", "\uFF11", kFails},
    {"malformed UTF-8 lead byte",
     "\xFF"
     "7",
     kFails},
    {"stray UTF-8 continuation byte", "7\x80", kFails},
    {"truncated UTF-8 sequence", "7\xE2\x80", kFails},
    // Decimal range, asymmetric about zero.
    {"largest decimal", "2147483647", kMax},
    {"largest decimal with plus", "+2147483647", kMax},
    {"largest decimal after leading zeros", "0002147483647", kMax},
    {"one above the largest decimal", "2147483648", kFails},
    {"one above the largest decimal with plus", "+2147483648", kFails},
    {"smallest decimal", "-2147483648", kMin},
    {"one below the smallest decimal", "-2147483649", kFails},
    {"far above 64 bits", "99999999999999999999999", kFails},
    // Other radixes: unsigned 32 bits, then the sign in two's complement.
    {"largest positive hexadecimal", "$7FFFFFFF", kMax},
    {"hexadecimal sign bit", "$80000000", kMin},
    {"hexadecimal all ones", "$FFFFFFFF", -1},
    {"hexadecimal all ones after leading zeros", "$00000000FFFFFFFF", -1},
    {"hexadecimal above 32 bits", "$100000000", kFails},
    {"minus hexadecimal all ones", "-$FFFFFFFF", 1},
    {"minus hexadecimal sign bit", "-$80000000", kMin},
    {"minus hexadecimal one", "-$1", -1},
    {"binary all ones", "%11111111111111111111111111111111", -1},
    {"binary above 32 bits", "%100000000000000000000000000000000", kFails},
    {"octal all ones", "&37777777777", -1},
    {"octal above 32 bits", "&40000000000", kFails},
    // At most 255 characters, blanks included.
    {"254 zeros and a 5", std::string(254, '0') + "5", 5},
    {"256 zeros", std::string(256, '0'), kFails},
    {"254 blanks and a 7", std::string(254, ' ') + "7", 7},
    {"255 blanks and a 7", std::string(255, ' ') + "7", kFails},
    {"minus and 254 zeros", "-" + std::string(254, '0'), 0},
    {"minus and 255 zeros", "-" + std::string(255, '0'), kFails},
};

TEST(ParseWholeNumberTest, FollowsEveryRule) {
  for (const ParseRow& row : kParseRows) {
    SCOPED_TRACE(row.name);
    if (row.value) {
      EXPECT_EQ(ParseWholeNumber(row.text), *row.value);
    } else {
      EXPECT_THROW(ParseWholeNumber(row.text), EConvertError);
    }
  }
}

// The separator is process-wide: every test that sets it puts it back.
class SeparatorTest : public ::testing::Test {
 protected:
  ~SeparatorTest() override { SetThousandsSeparator(saved_); }

 private:
  std::string saved_ = ThousandsSeparator();
};

TEST(ThousandsSeparatorTest, IsACommaUntilSet) {
  EXPECT_EQ(ThousandsSeparator(), ",");
}

struct FormatRow {
  const char* name;
  std::int32_t value;
  const char* text;
};

TEST_F(SeparatorTest, FormatWholeNumberNeverGroups) {
  SetThousandsSeparator(",");
  constexpr FormatRow kRows[] = {
      {"zero", 0, "0"},
      {"one digit", 7, "7"},
      {"negative", -5, "-5"},
      {"no grouping", 28'980'000, "28980000"},
      {"largest", kMax, "2147483647"},
      {"smallest", kMin, "-2147483648"},
  };
  for (const FormatRow& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatWholeNumber(row.value), row.text);
  }
}

struct TemperatureTextRow {
  const char* name;
  std::string separator;
  std::int32_t value;
  std::string text;
};

const TemperatureTextRow kTemperatureTextRows[] = {
    {"zero is a result, not an empty label", ",", 0, "0"},
    {"one digit", ",", 7, "7"},
    {"negative, one digit", ",", -5, "-5"},
    {"three digits, no separator", ",", 999, "999"},
    {"negative three digits, no separator", ",", -459, "-459"},
    {"four digits", ",", 1000, "1,000"},
    {"negative four digits", ",", -1234, "-1,234"},
    {"six digits, none after the minus", ",", -100'000, "-100,000"},
    {"eight digits", ",", 28'980'000, "28,980,000"},
    {"largest result", ",", 52'163'540, "52,163,540"},
    {"largest 32-bit value", ",", kMax, "2,147,483,647"},
    {"smallest 32-bit value", ",", kMin, "-2,147,483,648"},
    {"full stop", ".", 5796, "5.796"},
    {"apostrophe", "'", 1'000'000, "1'000'000"},
    {"no-break space, two bytes", "\u00A0", 1000, "1\u00A0000"},
    {"narrow no-break space, three bytes", "\u202F", 52'163'540, "52\u202F163\u202F540"},
    {"narrow no-break space after minus", "\u202F", -100'000, "-100\u202F000"},
    {"several characters", "<>", 1'234'567, "1<>234<>567"},
    {"empty separator, no grouping", "", 52'163'540, "52163540"},
    {"empty separator, negative", "", -1234, "-1234"},
    {"empty separator, zero", "", 0, "0"},
};

TEST_F(SeparatorTest, FormatTemperatureGroupsWithTheSeparator) {
  for (const TemperatureTextRow& row : kTemperatureTextRows) {
    SCOPED_TRACE(row.name);
    SetThousandsSeparator(row.separator);
    EXPECT_EQ(FormatTemperature(row.value), row.text);
  }
}

// A platform slow to tell its separator is asked when a number is first
// grouped, once, and not again once the separator is set.
TEST_F(SeparatorTest, ASourceIsAskedOnlyForTheFirstGroupedNumber) {
  int asked = 0;
  SetThousandsSeparatorSource([&asked] {
    ++asked;
    return std::string(".");
  });
  EXPECT_EQ(FormatTemperature(0), "0");
  EXPECT_EQ(FormatTemperature(-459), "-459");
  EXPECT_EQ(FormatTemperature(999), "999");
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(FormatTemperature(5796), "5.796");
  EXPECT_EQ(FormatTemperature(-1234), "-1.234");
  EXPECT_EQ(asked, 1);
  SetThousandsSeparator("'");
  EXPECT_EQ(FormatTemperature(1000), "1'000");
  EXPECT_EQ(asked, 1);
}

}  // namespace
