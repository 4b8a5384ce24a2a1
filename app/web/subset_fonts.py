"""Cuts the page's font down to the characters its windows draw, as WOFF2:
printable ASCII (every text of the layouts and messages, digits, signs, and
whatever a user is likely to type, which a refused entry's message repeats),
the thousands separators the browsers' locales give, and any other
character the page's own texts hold. The cut font is a modified version of
the font, so it takes a name of its own (the font's licences reserve its
name) and says what it was made from; the font itself ships unaltered beside
it for any other character."""

import re

from fontTools import subset
from fontTools.ttLib import TTFont

NAME = "Pyrolune Sans"
FILE_STEM = "PyroluneSans"
ASCII = "".join(map(chr, range(0x20, 0x7F)))
# The group separators of the locales (CLDR, as Chromium's Intl gives them):
# no-break and narrow no-break space, apostrophe, right single quotation
# mark, Arabic thousands separator; "," "." and "'" are ASCII.
SEPARATORS = "\u00a0\u202f\u2019\u066c"
# Name table entries: family, subfamily, unique name, full name, PostScript
# name, trademark, description.
FAMILY, SUBFAMILY, UNIQUE, FULL, POSTSCRIPT, TRADEMARK, DESCRIPTION = 1, 2, 3, 4, 6, 7, 10


def characters_in(text):
    """The characters of a source text outside ASCII, written or escaped
    (\\u00d7 in JavaScript or C++)."""
    escaped = {chr(int(code, 16)) for code in re.findall(r"\\u([0-9a-fA-F]{4})", text)}
    return {character for character in text if ord(character) > 0x7E} | escaped


def wanted_characters(source_texts):
    wanted = set(ASCII) | set(SEPARATORS)
    for text in source_texts:
        wanted |= characters_in(text)
    return wanted


def rename(font, origin):
    """Names the cut font after Pyrolune, keeping its copyright, version,
    designer and licence entries."""
    names = font["name"]
    style = names.getDebugName(SUBFAMILY) or "Regular"
    names.removeNames(nameID=TRADEMARK)
    for number, value in ((FAMILY, NAME), (UNIQUE, f"{NAME} {style}"),
                          (FULL, NAME if style == "Regular" else f"{NAME} {style}"),
                          (POSTSCRIPT, f"{FILE_STEM}-{style}"),
                          (DESCRIPTION, f"{origin} cut down by Pyrolune's build to the "
                                        "characters its windows draw")):
        names.setName(value, number, 3, 1, 0x409)
        names.setName(value, number, 1, 0, 0)


def cut(path, wanted, origin):
    """The cut font (a TTFont, flavoured WOFF2) and the characters it holds."""
    options = subset.Options()
    options.flavor = "woff2"
    # The licence and origin go with the cut font (name 13, 14), the
    # trademark notice does not.
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14]
    # FontForge's time stamps, of no use to a browser; and the hinting
    # programs, more than half the cut's bytes, which a browser on Linux does
    # not run (it hints lightly by itself) and which change no advance, so
    # that no text is measured otherwise.
    options.drop_tables.append("FFTM")
    options.hinting = False
    # The font's own time, not the build's: a build of the same sources
    # gives the same files, and so the worker the same cache.
    font = TTFont(path, recalcTimestamp=False)
    held = set(map(chr, font.getBestCmap()))
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(map(ord, wanted & held)))
    subsetter.subset(font)
    font.flavor = "woff2"
    rename(font, origin)
    return font, set(map(chr, font.getBestCmap()))


def held_characters(path):
    return set(map(chr, TTFont(path).getBestCmap()))


def unicode_range(characters):
    """The CSS unicode-range of a set of characters, as runs."""
    codes = sorted(map(ord, characters))
    runs = []
    for code in codes:
        if runs and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return ", ".join(f"U+{first:X}" if first == last else f"U+{first:X}-{last:X}"
                     for first, last in runs)
