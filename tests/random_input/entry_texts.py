"""Random texts for the wavelength entry: what a user types on purpose and by
mistake, with weight on the edges of the whole-number rules (radix
prefixes, signs, blanks, the 32-bit limits, the 255-character limit)."""

from oracle import LONGEST_TEXT

PREFIXES = {"$": "0123456789abcdefABCDEF", "x": "0123456789abcdef", "X": "0123456789ABCDEF",
            "0x": "0123456789abcdef", "0X": "0123456789ABCDEF", "%": "01", "&": "01234567"}
TYPABLE = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-$%& "
LIMITS = ("0", "1", "2147483647", "2147483648", "-2147483648", "4294967295", "$7FFFFFFF",
          "$80000000", "$FFFFFFFF", "$100000000", "%" + "1" * 32, "&37777777777", "-$1", "-0")


def decimal(rng):
    return str(rng.choice((rng.randint(0, 9), rng.randint(1, 99_999), rng.randint(1, 2**31 - 1))))


def signed(rng):
    return rng.choice("+-") + decimal(rng)


def with_prefix(rng):
    prefix = rng.choice(sorted(PREFIXES))
    digits = PREFIXES[prefix] if rng.random() < 0.8 else TYPABLE
    return prefix + "".join(rng.choice(digits) for _ in range(rng.randint(0, 9)))


def limit(rng):
    return rng.choice(LIMITS)


def junk(rng):
    return "".join(rng.choice(TYPABLE) for _ in range(rng.randint(1, 12)))


def long_text(rng):
    """255 characters and more: leading zeros keep a number's value, so the
    length alone decides."""
    length = rng.choice((LONGEST_TEXT, LONGEST_TEXT + 1, rng.randint(LONGEST_TEXT, 400)))
    number = rng.choice((decimal, with_prefix, junk))(rng)
    return number.rjust(length, "0") if rng.random() < 0.7 else (number * length)[:length]


KINDS = (decimal, decimal, signed, with_prefix, with_prefix, limit, junk, long_text,
         lambda rng: "")


def random_text(rng):
    text = rng.choice(KINDS)(rng)
    if rng.random() < 0.15:
        text = " " * rng.randint(1, 3) + text
    return text


def with_leading_tabs(rng):
    """Only a screen reader's edit can put a tab in: the Tab key moves on."""
    blanks = ["\t"] + [rng.choice(" \t") for _ in range(rng.randint(0, 3))]
    rng.shuffle(blanks)
    return "".join(blanks) + rng.choice(KINDS)(rng)
