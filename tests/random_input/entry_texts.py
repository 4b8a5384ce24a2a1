"""Random texts for the wavelength entry: what a user types on purpose and by
mistake, with weight on the edges of the whole-number rules (radix
prefixes, signs, blanks, the 32-bit limits, the 255-character limit); the
alphabets, the limits and the kinds' shares are rules.tsv's."""

from oracle import LONGEST_TEXT
from rules import row, rows, text

PREFIXES = {prefix: digits for prefix, _, digits in rows("prefix")}
TYPABLE = text("typable")
LIMITS = tuple(row("limits"))
REFUSED_LETTERS = text("refused letters")


def decimal(rng):
    return str(rng.choice((rng.randint(0, 9), rng.randint(1, 99_999), rng.randint(1, 2**31 - 1))))


def signed(rng):
    return rng.choice("+-") + decimal(rng)


def prefixed(rng):
    prefix = rng.choice(sorted(PREFIXES))
    digits = PREFIXES[prefix] if rng.random() < 0.8 else TYPABLE
    return prefix + "".join(rng.choice(digits) for _ in range(rng.randint(0, 9)))


def limit(rng):
    return rng.choice(LIMITS)


def junk(rng):
    return "".join(rng.choice(TYPABLE) for _ in range(rng.randint(1, 12)))


def long(rng):
    """255 characters and more: leading zeros keep a number's value, so the
    length alone decides."""
    length = rng.choice((LONGEST_TEXT, LONGEST_TEXT + 1, rng.randint(LONGEST_TEXT, 400)))
    number = rng.choice((decimal, prefixed, junk))(rng)
    return number.rjust(length, "0") if rng.random() < 0.7 else (number * length)[:length]


def empty(rng):
    return ""


KINDS = tuple(globals()[kind] for kind in row("text kinds"))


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


def refused_text(rng):
    """A text no rule takes, for a checkpoint to have refused."""
    return "x" + "".join(rng.choice(REFUSED_LETTERS) for _ in range(3))
