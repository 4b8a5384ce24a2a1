"""What Orca, a screen reader, says of the page in Chromium: Chromium on the
private X display of the desktop's Orca test, its renderer's accessibility
on (--force-renderer-accessibility), on the AT-SPI bus Orca reads; Orca
speaks through speech-dispatcher into a file (tests/a11y/orca_speech_test.py
sets all of that up). The page is driven over WebDriver BiDi; the file is
what a listener hears.

PYROLUNE_SITE is the folder the build makes."""

import functools
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "linux"), os.path.join(HERE, "..", "a11y")]
from orca_speech_test import SPEECH_SECONDS, OrcaSession, lines_with  # noqa: E402
from x_session import wait_until  # noqa: E402

from bidi import Chromium, Site  # noqa: E402
from page_test import APPLICATION_TITLE  # noqa: E402
from web_page import RunningPage  # noqa: E402

SITE = os.environ.get("PYROLUNE_SITE", "")
NEGATIVE = "Do not enter a negative number"
NOT_A_NUMBER = "abc is not a valid whole number"
# Every result the steps below show.
RESULTS = ("5,796", "5,522")


def setUpModule():
    if not os.path.isfile(os.path.join(SITE, "index.html")):
        raise RuntimeError(f"no web page at '{SITE}'")


class PageSpoken(OrcaSession):
    """Chromium and the page started once Orca has said it is on."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.site = cls.enterClassContext(Site(SITE))
        cls.browser = cls.enterClassContext(Chromium(
            headless=False, flags=("--force-renderer-accessibility",), env=cls.env))

    def setUp(self):
        start = len(self.speech.lines())
        self.page = RunningPage(self.browser, self.site.url)
        self.addCleanup(self.page.close)
        self.page.wait_for("document.activeElement.dataset.name === 'Edit1'",
                           "the focus in the entry")
        # Orca has read the page and its focused entry.
        self.heard_since(start, "Peak wavelength")
        said = self.speech.settled(start)
        self.assertTrue(lines_with(said, "Peak wavelength"), said)

    def type_into_entry(self, typed):
        self.page.click_element("[data-name=Edit1]")
        self.page.wait_for("document.activeElement.dataset.name === 'Edit1'", "the entry's focus")
        self.page.select_all()
        self.page.type(typed)
        self.speech.settled()

    def heard_since(self, start, phrase):
        try:
            wait_until(lambda: lines_with(self.speech.lines()[start:], phrase),
                       f'Orca to say "{phrase}"', SPEECH_SECONDS)
        except AssertionError:
            pass  # the caller's assertion shows what was said

    def said_after(self, act, awaited, box):
        """What Orca says after `act`: once the `awaited` phrase has come, if
        any, and the box, if one comes, has been answered once it has been
        read; and then nothing more for a while."""
        start = len(self.speech.lines())
        act()
        if awaited:
            self.heard_since(start, awaited)
        if box:
            self.page.wait_for_box()
            self.speech.settled()
            # Its button is clicked, as Orca activates a button.
            self.page.click_element(".box .buttons button")
            self.page.wait_for("!document.querySelector('.box')", "the box to close")
        return self.speech.settled(start)

    def test_only_a_changed_result_is_spoken(self):
        tab = functools.partial(self.page.press, "Tab")
        celsius = functools.partial(self.page.click_element,
                                    "[data-name=RadioGroup1] [data-item='1']")
        # What is typed into the entry first, what is done then, what must
        # be said, each once (a result; a box's caption and message), and
        # what never, whether a box comes.
        for name, typed, act, said, unsaid, box in (
                ("5000 and Tab", "5000", tab, ("5,796",), (), False),
                ("Celsius", None, celsius, ("5,522",), (), False),
                ("the same result again", "5000", tab, (), RESULTS, False),
                ("-5 and its box", "-5", tab, (APPLICATION_TITLE, NEGATIVE), RESULTS, True),
                ("abc and its box", "abc", tab, (APPLICATION_TITLE, NOT_A_NUMBER), RESULTS, True)):
            with self.subTest(name):
                if typed:
                    self.type_into_entry(typed)
                spoken = self.said_after(act, said[-1] if said else None, box)
                for phrase in said:
                    self.assertEqual(len(lines_with(spoken, phrase)), 1, spoken)
                for result in unsaid:
                    self.assertEqual(lines_with(spoken, result), [], spoken)


if __name__ == "__main__":
    unittest.main()
