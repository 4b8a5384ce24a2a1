"""What the calculator must show, worked out here from the README's rules
and Wien's law in exact rational arithmetic, never from the program's code:
an independent judge of its texts and results."""

import locale
import re
from fractions import Fraction

WIEN_CONSTANT = 28_980_000  # kelvin times ångström
ANGSTROMS_PER_NANOMETRE = 10
# The items of the selection groups, in order.
SCALES = ("Kelvin", "Celsius", "Farenheight")
UNITS = ("Angstroms", "Nanometers")
KELVIN = 0
NANOMETRES = 1
LONGEST_TEXT = 255
_NUMBER = re.compile(r"[ \t]*(?P<sign>[+-]?)(?P<prefix>0[xX]|[$xX%&]?)(?P<digits>[0-9A-Za-z]+)")
_DIGITS = "0123456789abcdef"
_RADIX = {"": 10, "$": 16, "x": 16, "X": 16, "0x": 16, "0X": 16, "%": 2, "&": 8}


def parse_whole_number(text):
    """The value of an entry, or None for a text the program must refuse as
    not a whole number."""
    found = _NUMBER.fullmatch(text)
    if len(text.encode()) > LONGEST_TEXT or not found:
        return None
    radix = _RADIX[found["prefix"]]
    # int() alone would also take a second prefix such as "0x" after "$".
    if any(digit not in _DIGITS[:radix] for digit in found["digits"].lower()):
        return None
    magnitude = int(found["digits"], radix)
    negative = found["sign"] == "-"
    if radix == 10:
        limit = 2**31 if negative else 2**31 - 1
        return None if magnitude > limit else (-magnitude if negative else magnitude)
    if magnitude >= 2**32:
        return None
    bits = (-magnitude if negative else magnitude) % 2**32
    return bits - 2**32 if bits >= 2**31 else bits


def temperature(wavelength, unit, scale):
    """Whole degrees, truncated toward zero, for a wavelength of at least 1
    in UNITS[unit], on SCALES[scale]."""
    angstroms = wavelength * (ANGSTROMS_PER_NANOMETRE if unit == NANOMETRES else 1)
    kelvin = Fraction(WIEN_CONSTANT, angstroms)
    exact = (kelvin, kelvin - Fraction(27315, 100),
             kelvin * Fraction(9, 5) - Fraction(45967, 100))[scale]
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
