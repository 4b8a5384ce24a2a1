"""What the calculator must show, worked out here from the rules of
rules.tsv and Wien's law in exact rational arithmetic, never from the
program's code: an independent judge of its texts and results."""

import locale
from fractions import Fraction

from rules import number, numbers, row, rows, text

SCALES = tuple(row("scales"))
UNITS = tuple(row("units"))
KELVIN = 0
LONGEST_TEXT = number("longest text")
NEGATIVE_MESSAGE = text("negative message")
REFUSED_SUFFIX = text("refused suffix")
_BLANKS = "".join(row("blanks"))
_SIGNS = row("signs")
# Longest first, so that "0x" is not read as the digit 0 and an "x".
_RADIX = sorted(((prefix, int(radix)) for prefix, radix, _ in rows("prefix")),
                key=lambda pair: -len(pair[0]))
_LOWEST, _HIGHEST = numbers("decimal range")
_BITS = 2 * (_HIGHEST + 1)
_DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz"


def parse_whole_number(entry):
    """The value of an entry, or None for a text the program must refuse as
    not a whole number."""
    if len(entry.encode()) > LONGEST_TEXT:
        return None
    rest = entry.lstrip(_BLANKS)
    sign = rest[:1] if rest[:1] in _SIGNS else ""
    rest = rest[len(sign):]
    prefix, radix = next(((prefix, radix) for prefix, radix in _RADIX if rest.startswith(prefix)),
                         ("", 10))
    digits = rest[len(prefix):].lower()
    if not digits or any(digit not in _DIGITS[:radix] for digit in digits):
        return None
    magnitude = int(digits, radix)
    value = -magnitude if sign == "-" else magnitude
    if radix == 10:
        return value if _LOWEST <= value <= _HIGHEST else None
    if magnitude >= _BITS:
        return None
    bits = value % _BITS
    return bits - _BITS if bits > _HIGHEST else bits


def message_for(entry):
    """What a box must say of an entry it refuses; None for one it takes."""
    value = parse_whole_number(entry)
    if value is None:
        return entry + REFUSED_SUFFIX
    return NEGATIVE_MESSAGE if value < 0 else None


_UNIT_ANGSTROMS = numbers("unit angstroms")
_WIEN_CONSTANT = number("wien constant")
_SCALE_FACTORS = numbers("scale factors")
_SCALE_OFFSETS = numbers("scale offsets")


def temperature(wavelength, unit, scale):
    """Whole degrees, truncated toward zero, for a wavelength of at least 1
    in UNITS[unit], on SCALES[scale]."""
    angstroms = wavelength * _UNIT_ANGSTROMS[unit]
    exact = Fraction(_SCALE_FACTORS[scale] * _WIEN_CONSTANT - _SCALE_OFFSETS[scale] * angstroms,
                     100 * angstroms)
    return int(exact)  # int() of a Fraction truncates toward zero


def format_temperature(value, separator):
    digits = str(abs(value))
    groups = [digits[max(end - 3, 0):end] for end in range(len(digits), 0, -3)]
    return ("-" if value < 0 else "") + separator.join(reversed(groups))


def thousands_separator(locale_name):
    """The separator of the locale the program runs in, as the C library
    tells it to this process."""
    previous = locale.setlocale(locale.LC_NUMERIC)
    try:
        locale.setlocale(locale.LC_NUMERIC, locale_name)
        return locale.localeconv()["thousands_sep"]
    finally:
        locale.setlocale(locale.LC_NUMERIC, previous)
