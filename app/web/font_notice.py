"""The page's words about the font it ships, read from the font itself: its
name, version and copyright from its name table, and its licence from the
licence description there (name 13), since the release's fonts-liberation
decides which font and so which licence ships (1.07 under the GNU GPL v2
with the font exception, 2.x under the SIL Open Font License 1.1)."""

import html

from fontTools.ttLib import TTFont

# The licence descriptions the font's versions carry, and how the page says
# them.
LICENCES = (
    ("SIL Open Font License, Version 1.1", "the SIL Open Font License 1.1"),
    ("Liberation Fonts license", "the GNU General Public License v2 with the font exception"),
)

FAMILY, COPYRIGHT, VERSION, LICENCE = 1, 0, 5, 13


def font_names(path):
    names = TTFont(path)["name"]
    return {number: names.getDebugName(number) or ""
            for number in (FAMILY, COPYRIGHT, VERSION, LICENCE)}


def licence_words(description):
    for marker, words in LICENCES:
        if marker in description:
            return words
    raise SystemExit(f"font_notice.py: a font licence the page cannot name: {description!r}")


def origin(path):
    """The font's name and version, which the cut font says it came from."""
    names = font_names(path)
    return f"{names[FAMILY]} {names[VERSION].removeprefix('Version ')}"


def notice(path):
    """The footer's sentence about the font (HTML)."""
    names = font_names(path)
    copyright_line = " ".join(names[COPYRIGHT].split())
    return html.escape(f"Its windows are drawn in Pyrolune Sans, which is {origin(path)} "
                       f"({copyright_line}) cut down to the characters they draw, and any other "
                       f"character in {names[FAMILY]} itself, shipped unaltered; both under "
                       f"{licence_words(names[LICENCE])}")
