"""The result of the page under the browser's colour modes, in headless
Chromium: the designed blue on the page's own light face, and under forced
colours (a high-contrast mode, emulated with Emulation.setEmulatedMedia) the
browser's own system colours, with at least 4.5:1 between the result's ink
and its face, measured from a screenshot. Nothing of the page may opt out of
forced colours.

PYROLUNE_SITE is the folder the build makes, as for page_test.py."""

import base64
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "linux"))
from contrast import (LEAST_TEXT_CONTRAST, contrast, describe, face_and_ink,  # noqa: E402
                      relative_luminance)
from program_test import CALCULATOR  # noqa: E402

# The page's tests' own browser, page and module set-up.
from page_test import OnPage, setUpModule, tearDownModule  # noqa: E402,F401
from png import png_pixels  # noqa: E402

# The part of the result's box that RadioGroup1, above it, leaves free
# (ui/Unit1.layout): left, top, width, height in the client area.
RESULT_FREE = (199, 96, 64, 21)
DESIGNED_BLUE = (0, 0, 255)

# In order: the page's own colours first, then forced colours switched on and
# changed while the page runs.
MODES = (
    # name, emulated media features, whether the face is light
    ("the page's own colours", [], True),
    ("forced colours, dark", [{"name": "forced-colors", "value": "active"},
                              {"name": "prefers-color-scheme", "value": "dark"}], False),
    ("forced colours, light", [{"name": "forced-colors", "value": "active"},
                               {"name": "prefers-color-scheme", "value": "light"}], True),
)

# Every element of the page whose computed style opts out of forced colours.
OPTED_OUT = ("[...document.querySelectorAll('*')]"
             ".filter(e => getComputedStyle(e).forcedColorAdjust === 'none')"
             ".map(e => e.dataset.name || e.className || e.tagName)")


class ColourModes(OnPage):
    """One page, its colour mode changed while it runs."""

    def test_result_is_readable_in_every_colour_mode(self):
        self.enter("5000")
        self.page.wait_for("document.querySelector('[aria-label=Temperature]').textContent"
                           " === '5,796'", "the result")
        for name, features, light in MODES:
            with self.subTest(name):
                self.page.cdp("Emulation.setEmulatedMedia", features=features)
                self.assertEqual(self.page.js(OPTED_OUT), [], "opted out of forced colours")
                face, ink = self.result_colours()
                shown = describe(face, ink)
                self.assertEqual(relative_luminance(face) > 0.5, light,
                                 f"the mode did not reach the page: {shown}")
                if not features:
                    self.assertEqual(ink, DESIGNED_BLUE, shown)
                self.assertGreaterEqual(contrast(ink, face), LEAST_TEXT_CONTRAST, shown)

    def result_colours(self):
        """The face and the ink of the free part of the result's box."""
        left, top, width, height = RESULT_FREE
        x, y = self.page.client_point(CALCULATOR.title, (left, top))
        shot = self.page.screenshot((x, y, width, height))
        return face_and_ink(pixel for row in png_pixels(base64.b64decode(shot))
                            for pixel in row)


if __name__ == "__main__":
    unittest.main()
