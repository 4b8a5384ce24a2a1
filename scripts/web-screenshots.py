#!/usr/bin/python3
"""Takes the README's screenshots of the web page from the build's site
folder (cmake --workflow --preset web first), in headless Chromium by
emulation: docs/screenshots/web-phone.png on a 390 x 844 phone and
docs/screenshots/web-200-percent.png at 200 % zoom on a 1280 x 800 screen
(640 CSS pixels wide), each after a calculation with Formulae open. Drawn at
one device pixel per CSS pixel, so the files stay small; the layout is the
one that screen gets."""

import base64
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from bidi import Chromium, Site  # noqa: E402
from web_page import RunningPage  # noqa: E402

SHOTS = (("web-phone.png", 390, 844, True), ("web-200-percent.png", 640, 400, False))


def shoot(browser, url, name, width, height, mobile):
    page = RunningPage(browser, url, "en-US", screen=dict(
        width=width, height=height, deviceScaleFactor=1, mobile=mobile))
    page.click_element("[data-name=Edit1]")
    page.select_all()
    page.type("5000")
    page.press("Tab")
    page.click_element("[data-name=Button2]")
    page.wait_for_visible("Formulae")
    page.js("window.scrollTo(0, 0)")
    with open(os.path.join(ROOT, "docs", "screenshots", name), "wb") as file:
        file.write(base64.b64decode(page.screenshot()))
    page.close()


def main():
    site_folder = os.path.join(ROOT, "build", "web", "site")
    with Site(site_folder) as site, Chromium() as browser:
        for name, width, height, mobile in SHOTS:
            shoot(browser, site.url, name, width, height, mobile)


if __name__ == "__main__":
    main()
