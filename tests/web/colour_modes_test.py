"""The result of the page under the browser's colour modes, in headless
Chromium: the designed blue on the page's own light face, and under forced
colours (a high-contrast mode, emulated with Emulation.setEmulatedMedia) the
browser's own system colours, with at least 4.5:1 between the result's ink
and its face, measured from a screenshot. Nothing of the page may opt out of
forced colours.

PYROLUNE_SITE is the folder the build makes."""

import base64
import os
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "linux"))
from program_test import CALCULATOR, ENTRY  # noqa: E402
from contrast import (LEAST_TEXT_CONTRAST, contrast, describe, face_and_ink,  # noqa: E402
                      relative_luminance)

from chromium import Browser, Site  # noqa: E402
from web_page import RunningPage  # noqa: E402

SITE = os.environ.get("PYROLUNE_SITE", "")
# The part of the result's box that RadioGroup1, above it, leaves free
# (ui/Unit1.layout): left, top, width, height in the client area.
RESULT_FREE = (199, 96, 64, 21)
DESIGNED_BLUE = (0, 0, 255)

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


def png_pixels(data):
    """The RGB pixels of an 8-bit, non-interlaced RGB or RGBA PNG, as rows of
    tuples: what Chromium's screenshots are."""
    position = 8
    chunks = {}
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[position + 8:position + 8 + length]
        position += 12 + length
    width, height, depth, colour_type = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert depth == 8 and colour_type in (2, 6), "a PNG of another kind"
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                line[x] = (line[x] + nearest) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return rows


def setUpModule():
    if not os.path.isfile(os.path.join(SITE, "index.html")):
        raise RuntimeError(f"no web page at '{SITE}'")
    global site, browser
    site = Site(SITE).__enter__()
    browser = Browser()


def tearDownModule():
    browser.close()
    site.__exit__()


class ColourModes(unittest.TestCase):

    def test_result_is_readable_in_every_colour_mode(self):
        for name, features, light in MODES:
            with self.subTest(name):
                page = RunningPage(browser, site.url, "en-US")
                self.addCleanup(page.close)
                page.send("Emulation.setEmulatedMedia", features=features)
                self.assertEqual(page.js(OPTED_OUT), [], "opted out of forced colours")
                self.calculate(page)
                face, ink = self.result_colours(page)
                shown = describe(face, ink)
                self.assertEqual(relative_luminance(face) > 0.5, light,
                                 f"the mode did not reach the page: {shown}")
                if not features:
                    self.assertEqual(ink, DESIGNED_BLUE, shown)
                self.assertGreaterEqual(contrast(ink, face), LEAST_TEXT_CONTRAST, shown)

    @staticmethod
    def calculate(page):
        page.click_in(CALCULATOR.title, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
        page.select_all()
        page.type("5000")
        page.press("Tab")
        page.wait_for("document.querySelector('[aria-label=Temperature]').textContent"
                      " === '5,796'", "the result")

    @staticmethod
    def result_colours(page):
        """The face and the ink of the free part of the result's box."""
        left, top, width, height = RESULT_FREE
        x, y = page.client_point(CALCULATOR.title, (left, top))
        shot = page.send("Page.captureScreenshot", format="png",
                         clip={"x": x, "y": y, "width": width, "height": height, "scale": 1})
        return face_and_ink(pixel for row in png_pixels(base64.b64decode(shot["data"]))
                            for pixel in row)


if __name__ == "__main__":
    unittest.main()
