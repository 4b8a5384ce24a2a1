"""The page's fonts in headless Chromium: what the page transfers to start
(the cut fonts, never the whole ones), the thousands separators of the
locales drawn without the whole font, and a typed character beyond the cut
drawn in the whole font."""

import gzip
import os
import unittest
import urllib.parse

import page_test
from page_test import OnPage
from web_page import RunningPage

setUpModule = page_test.setUpModule
tearDownModule = page_test.tearDownModule

# At most what the page may transfer to start, gzip -9 as a server sends it.
START_BYTES = 120_000
FULL_FONT_FACES = ("(f => f.family.replace(/\"/g, '') === 'Liberation Sans')")
FULL_FONT_LOADS = (f"Array.from(document.fonts).filter{FULL_FONT_FACES}"
                   ".filter(f => f.status !== 'unloaded').map(f => f.weight + ' ' + f.status)")
# Locales, one for each group separator that Chromium's locales give.
SEPARATORS = (
    ("en-US", ","),
    ("de-DE", "."),
    ("de-CH", "'"),
    ("sv-SE", "\u00a0"),
    ("fr-FR", "\u202f"),
    ("ar-EG", "\u066c"),
)


def gzip_size(name):
    with open(os.path.join(page_test.SITE, name), "rb") as file:
        return len(gzip.compress(file.read(), 9))


class FontsAtStart(OnPage):

    def loaded_files(self):
        urls = self.page.js("[performance.getEntriesByType('navigation')[0].name]"
                            ".concat(performance.getEntriesByType('resource').map(e => e.name))")
        names = [urllib.parse.urlparse(url).path.rsplit("/", 1)[-1] or "index.html" for url in urls]
        return sorted(set(names))

    def test_start_transfers_the_cut_fonts_within_the_budget(self):
        self.page.wait_for("document.readyState === 'complete'", "the page to load")
        files = self.loaded_files()
        self.assertFalse([name for name in files if name.endswith(".ttf")], files)
        self.assertLessEqual(sum(gzip_size(name) for name in files), START_BYTES, files)

    def test_a_typed_character_beyond_the_cut_loads_the_full_font(self):
        self.page.click_in(page_test.CALCULATOR.title,
                           (page_test.ENTRY.left + 10, page_test.ENTRY.top + 10))
        self.page.select_all()
        self.page.type("\u00e9")
        self.page.wait_for(f"Array.from(document.fonts).filter{FULL_FONT_FACES}"
                           ".some(f => f.weight === 'normal' && f.status === 'loaded')",
                           "the full regular face")
        self.assertEqual(self.page.value_of("Edit1"), "\u00e9")


class Separators(OnPage):
    """A tab for each locale, the program started in it."""

    def setUp(self):
        pass

    def test_each_locales_result_needs_no_full_font(self):
        for locale, separator in SEPARATORS:
            with self.subTest(locale):
                self.page = RunningPage(page_test.browser, page_test.site.url, locale)
                try:
                    self.enter("1")
                    self.assertEqual(self.page.result(), separator.join(("28", "980", "000")))
                    self.assertEqual(self.page.js(FULL_FONT_LOADS), [])
                finally:
                    self.page.close()


if __name__ == "__main__":
    unittest.main()
