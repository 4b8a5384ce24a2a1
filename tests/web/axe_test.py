"""axe-core, pinned from the npm registry (tests/web/axe/package-lock.json,
installed with npm ci), checks the page against WCAG 2.2 AA and axe's best
practice in four states, first display, a result, a box up and Formulae
open, on a desktop and on a phone by emulation: no violation. What axe
leaves for review is listed in the README.

PYROLUNE_SITE is the folder the build makes; PYROLUNE_AXE the axe.min.js
that npm ci installed."""

import json
import os
import sys
import unittest

import page_test
from web_page import RunningPage

AXE = os.environ.get("PYROLUNE_AXE", "")
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]
SCREENS = (("desktop 1280 x 800", dict(width=1280, height=800, deviceScaleFactor=1, mobile=False)),
           ("phone 390 x 844", dict(width=390, height=844, deviceScaleFactor=3, mobile=True)))


def setUpModule():
    if not os.path.isfile(AXE):
        raise RuntimeError(f"no axe-core at '{AXE}': npm ci in tests/web/axe")
    page_test.setUpModule()


tearDownModule = page_test.tearDownModule


def enter(page, text):
    page.click_element("[data-name=Edit1]")
    page.select_all()
    page.type(text)
    page.press("Tab")


def open_formulae(page):
    page.click_element("[data-name=Button2]")
    page.wait_for_visible("Formulae")


# Each state and how the user brings it about from the first display.
STATES = (
    ("first display", lambda page: None),
    ("a result", lambda page: enter(page, "5000")),
    ("a box up", lambda page: (enter(page, "-5"), page.wait_for_box())),
    ("Formulae open", open_formulae),
)


class Axe(unittest.TestCase):

    def test_no_violation_in_any_state_on_any_screen(self):
        with open(AXE, encoding="utf-8") as script:
            axe = script.read()
        for screen_name, screen in SCREENS:
            for state, bring_about in STATES:
                with self.subTest(f"{state} on {screen_name}"):
                    page = RunningPage(page_test.browser, page_test.site.url, "en-US", screen)
                    self.addCleanup(page.close)
                    bring_about(page)
                    page.js(axe)
                    found = page.js(f"axe.run(document, {{runOnly: {json.dumps(TAGS)}}})"
                                    ".then(r => ({violations: r.violations.map(v => [v.id, v.nodes"
                                    ".map(n => n.target.join(' '))]), incomplete: r.incomplete"
                                    ".map(v => [v.id, v.nodes.map(n => n.target.join(" "))])}))")
                    if os.environ.get("PYROLUNE_AXE_REVIEW"):
                        print(state, screen_name, "needs review:", found["incomplete"],
                              file=sys.stderr)
                    self.assertEqual(found["violations"], [])


if __name__ == "__main__":
    unittest.main()
