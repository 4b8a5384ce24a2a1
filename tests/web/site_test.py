"""The site folder as shipped: what its page says of the font against the
licence file shipped beside it, and the names of the cut fonts (fontTools,
as the build's: Debian's python3)."""

import html
import os
import re
import unittest

from fontTools.ttLib import TTFont

SITE = os.environ.get("PYROLUNE_SITE", os.path.join(os.path.dirname(__file__), "..", "..",
                                                    "build", "web", "site"))

# What a licence file holds, the words the footer must then use and those of
# the other licence it must not.
LICENCES = (
    ("SIL OPEN FONT LICENSE Version 1.1", "SIL Open Font License 1.1", "General Public License"),
    ("GNU General Public License v.2", "GNU General Public License v2 with the font exception",
     "Open Font License"),
)


def read(name):
    with open(os.path.join(SITE, name), encoding="utf-8") as file:
        return file.read()


def footer_text():
    footer = re.search(r"<footer>(.*?)</footer>", read("index.html"), re.S).group(1)
    return " ".join(html.unescape(re.sub(r"<[^>]+>", "", footer)).split())


class FontLicence(unittest.TestCase):

    def test_footer_names_the_licence_of_the_font_shipped(self):
        licence = " ".join(read("LiberationSans-LICENSE.txt").split())
        footer = footer_text()
        known = [row for row in LICENCES if row[0] in licence]
        self.assertEqual(len(known), 1, "the licence file shipped is none of the known ones")
        _, words, other = known[0]
        self.assertIn(words, footer)
        self.assertNotIn(other, footer)


# The names the fonts' licences keep from a modified version.
RESERVED = ("Liberation", "Arimo")
CUT_FONTS = ("PyroluneSans-Regular.woff2", "PyroluneSans-Bold.woff2")
WHOLE_FONTS = ("LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf")
# Name table entries: family, unique, full and PostScript name, licence.
NAMES, LICENCE = (1, 3, 4, 6), 13


class CutFonts(unittest.TestCase):

    def test_cut_fonts_bear_no_reserved_name_and_keep_the_licence(self):
        for file_name in CUT_FONTS:
            with self.subTest(file_name):
                names = TTFont(os.path.join(SITE, file_name))["name"]
                shown = [file_name] + [names.getDebugName(number) for number in NAMES]
                self.assertFalse([name for name in shown for reserved in RESERVED
                                  if reserved.lower() in name.lower()], shown)
                self.assertTrue(names.getDebugName(LICENCE))

    def test_cut_fonts_carry_the_fonts_own_time(self):
        # Not the build's: a rebuild of the same sources must give the same
        # files, or each build would renew every visitor's kept files.
        for file_name, whole in zip(CUT_FONTS, WHOLE_FONTS):
            with self.subTest(file_name):
                self.assertEqual(TTFont(os.path.join(SITE, file_name))["head"].modified,
                                 TTFont(os.path.join(SITE, whole))["head"].modified)


if __name__ == "__main__":
    unittest.main()
