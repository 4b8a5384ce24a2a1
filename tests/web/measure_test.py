"""The program measures a line of text as the page lays it out, whichever
way it measures: every text the windows' layouts give and the results, at
every size a caption is fitted to and in both weights, as wide and as high as
a line of it laid out alone, in whole pixels rounded up. At the page's own
styles, with the text spacing of WCAG 2.2's success criterion 1.4.12 applied
by the user once the program runs, and with a minimum font size in the
browser's settings.

PYROLUNE_SITE is the folder the build makes; PYROLUNE_BROWSER=firefox runs
them in Firefox ESR."""

import glob
import json
import os
import re
import time
import unittest

from bidi import SECONDS, Chromium, Firefox, Site
from captions_test import TEXT_SPACING
from web_page import RunningPage

SITE = os.environ.get("PYROLUNE_SITE", "")
UI = os.path.join(os.path.dirname(__file__), "..", "..", "ui")
# Results as the locales group them, and characters the page's own face
# lacks, drawn by another.
RESULTS = ("5,796", "28,980,000", "5.796", "28 980 000", "28\u202f980\u202f000", "-459",
           "\u03bb = 28,980,000 / T")
SIZES = range(2, 33)
MINIMUM_FONT_SIZE = 10

# The program's measure of each line and the line laid out alone, where
# they differ.
DIFFERENCES = """(function (texts, sizes) {
  const differences = [];
  for (const text of texts) {
    for (const bold of [false, true]) {
      for (const pixels of sizes) {
        const measured = Module.pyrolune.measureLine(text, pixels, bold);
        const line = document.createElement("div");
        line.style.cssText = "position: absolute; left: 0; top: 0; visibility: hidden; " +
                             `white-space: pre; font-size: ${pixels}px; ` +
                             `font-weight: ${bold ? "bold" : "normal"}`;
        line.textContent = text;
        document.body.append(line);
        const box = line.getBoundingClientRect();
        line.remove();
        const laidOut = [Math.ceil(box.width), Math.ceil(box.height)];
        if (measured[0] !== laidOut[0] || measured[1] !== laidOut[1]) {
          differences.push(`"${text}" at ${pixels}px${bold ? " bold" : ""}: measured ` +
                           `${measured.join("x")}, laid out ${laidOut.join("x")}`);
        }
      }
    }
  }
  return differences;
})"""


def layout_texts():
    texts = set()
    for layout in glob.glob(os.path.join(UI, "*.layout")):
        with open(layout, encoding="utf-8") as file:
            texts.update(re.findall(r'"((?:[^"\\]|\\.)*)"', file.read()))
    return sorted(texts)


def open_browser(preferences=None):
    firefox = os.environ.get("PYROLUNE_BROWSER") == "firefox"
    settings = preferences and preferences["firefox" if firefox else "chromium"]
    return Firefox(settings) if firefox else Chromium(preferences=settings)


class Measures(unittest.TestCase):

    maxDiff = None

    preferences = None

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(SITE, "index.html")):
            raise RuntimeError(f"no web page at '{SITE}'")
        cls.site = Site(SITE).__enter__()
        cls.addClassCleanup(cls.site.__exit__)
        cls.browser = open_browser(cls.preferences)
        cls.addClassCleanup(cls.browser.close)

    def setUp(self):
        self.page = RunningPage(self.browser, self.site.url, "en-US")
        self.addCleanup(self.page.close)
        self.addCleanup(lambda: self.assertEqual(self.page.console_errors(), []))

    def assertMeasuredAsLaidOut(self):
        texts = layout_texts() + list(RESULTS)
        # The page measures again once the styles have changed its text;
        # what it measures is judged after.
        deadline = time.monotonic() + SECONDS
        while True:
            differences = self.page.js(
                f"{DIFFERENCES}({json.dumps(texts)}, {json.dumps(list(SIZES))})")
            if not differences or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        self.assertEqual(differences, [])


class AtThePagesStyles(Measures):

    def test_every_line_measured_as_laid_out(self):
        self.assertMeasuredAsLaidOut()

    def test_every_line_measured_as_laid_out_with_the_users_text_spacing(self):
        self.page.js("(s => { s.textContent = " + json.dumps(TEXT_SPACING) + ";"
                     " document.head.append(s); })(document.createElement('style'))")
        self.assertMeasuredAsLaidOut()


class WithAMinimumFontSize(Measures):

    preferences = {"chromium": {"webkit": {"webprefs": {"minimum_font_size": MINIMUM_FONT_SIZE}}},
                   "firefox": {"font.minimum-size.x-western": MINIMUM_FONT_SIZE}}

    def test_every_line_measured_as_laid_out(self):
        self.assertMeasuredAsLaidOut()


if __name__ == "__main__":
    unittest.main()
