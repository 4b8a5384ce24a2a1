#ifndef PYROLUNE_CALC_WHOLE_NUMBER_H_
#define PYROLUNE_CALC_WHOLE_NUMBER_H_

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Thrown when a text is not a whole number. The calculator shows its own
// message, so what() is for diagnostics only.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a signed 32-bit whole number from UTF-8 text, or throws EConvertError;
// never yields a partial value. Accepted: at most 255 characters; leading
// spaces and tabs; one "+" or "-"; an optional radix prefix ("$", "x", "X",
// "0x", "0X" hexadecimal, "%" binary, "&" octal); then one or more digits of
// that radix running to the end of the text. Decimal numbers must lie in the
// signed 32-bit range. Hexadecimal, binary and octal digits are read as an
// unsigned 32-bit value, which a minus sign negates in two's complement, and
// the bits are taken as signed: "$FFFFFFFF" is -1.
//
// Every character a number can hold is ASCII, so any other byte, whether part
// of a valid multi-byte character or of malformed UTF-8, fails the text. Any
// byte sequence is safe to pass. Since only ASCII text can succeed, where a
// byte is a character, the limit counts bytes; how malformed UTF-8 would count
// as characters cannot change any result.
std::int32_t ParseWholeNumber(std::string_view utf8);

// Plain decimal: "-" for a negative number, no grouping, "0" for zero.
std::string FormatWholeNumber(std::int32_t value);

// The result label's text: decimal digits grouped in threes from the units
// digit with ThousandsSeparator(), "-" for a negative number, "0" for zero.
std::string FormatTemperature(std::int32_t value);

// The locale's thousands separator as UTF-8, whatever its length; empty means
// no grouping. Process-wide, "," until set. calc/ reads no locale itself: the
// start-up code sets it from the platform's settings, on the one UI thread.
void SetThousandsSeparator(std::string utf8);
// Or names where to read it: `source` is asked the first time a number is
// grouped after this, once, since a platform may take long to answer (a
// browser prepares its number formatting the first time) and the start shows
// no number that needs grouping. An empty `source` asks nothing.
void SetThousandsSeparatorSource(std::function<std::string()> source);
const std::string& ThousandsSeparator();

#endif  // PYROLUNE_CALC_WHOLE_NUMBER_H_
