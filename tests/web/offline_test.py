"""The page as an installable app that opens without the network, in headless
Chromium: a copy of the site folder served under a path of its own, as any
static server may, its manifest as the browser reads it, a reload with the
network gone, and a new build taking the place of the old one."""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
from unittest import mock

from bidi import Chromium, Quiet, Site
from web_page import RunningPage

SITE = os.environ.get("PYROLUNE_SITE", "")
WEB_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "web")
# Where in the server's tree the copy lies: any path must do.
FOLDER = "some/path/pyrolune/"
CONTROLLED = "navigator.serviceWorker.controller !== null"


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return struct.unpack(">II", data[16:24])


def assert_calculates(test, page):
    """5000 typed into the entry and left with Tab gives 5,796, without an
    error in the console."""
    page.js("document.querySelector('[data-name=Edit1]').focus()")
    page.select_all()
    page.type("5000")
    page.press("Tab")
    test.assertEqual(page.result(), "5,796")
    test.assertEqual(page.console_errors(), [])


class ServedCopy(unittest.TestCase):
    """A copy of the site under FOLDER of a fresh server, and a browser of
    its own (a fresh profile: no worker, no cache)."""

    def setUp(self):
        if not os.path.isfile(os.path.join(SITE, "index.html")):
            raise RuntimeError(f"no web page at '{SITE}'")
        served = tempfile.TemporaryDirectory(prefix="pyrolune-site-")
        self.addCleanup(served.cleanup)
        self.folder = os.path.join(served.name, FOLDER)
        shutil.copytree(SITE, self.folder)
        self.site = Site(served.name).__enter__()
        self.addCleanup(self.site.__exit__)
        self.url = self.site.url + FOLDER
        self.browser = Chromium()
        self.addCleanup(self.browser.close)

    def open_page(self):
        page = RunningPage(self.browser, self.url)
        self.addCleanup(page.close)
        return page

    def open_kept_page(self):
        """The page once its worker controls it and has kept its files."""
        page = self.open_page()
        page.wait_for(CONTROLLED, "the service worker to take the page")
        return page

    def reload(self, page):
        """A user's reload, until the new page's program runs (the old page
        is marked, so as not to be taken for it)."""
        page.js("window.pyroluneBeforeReload = true")
        page.reload()
        page.wait_for("!window.pyroluneBeforeReload && document.readyState === 'complete' && "
                      "document.documentElement.dataset.pyrolune === 'running'", "the reload")


class Installable(ServedCopy):

    def test_manifest_names_the_app_its_icons_and_the_folder(self):
        page = self.open_page()
        answer = page.cdp("Page.getAppManifest")
        self.assertEqual(answer["errors"], [])
        manifest = answer["manifest"]
        self.assertEqual((manifest["name"], manifest["display"]), ("Pyrolune", "kStandalone"))
        self.assertEqual((manifest["startUrl"], manifest["scope"]), (self.url, self.url))
        self.assertIn("themeColor", manifest)
        sizes = {}
        for icon in manifest["icons"]:
            with urllib.request.urlopen(icon["url"]) as response:
                sizes[icon["sizes"]] = png_size(response.read())
        self.assertEqual(sizes, {"192x192": (192, 192), "512x512": (512, 512)})
        self.assertEqual(page.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])


class Offline(ServedCopy):

    def test_reload_without_the_network_calculates(self):
        page = self.open_kept_page()
        self.site.__exit__()
        page.go_offline()
        self.reload(page)
        assert_calculates(self, page)

    def test_a_new_build_replaces_the_kept_files(self):
        page = self.open_kept_page()
        old_cache = page.js("caches.keys()")
        self.rebuild_with_changed_footer("A new build.")
        # The kept page asks for its worker anew at each load; the new one
        # keeps the new files and removes the old cache.
        self.reload(page)
        page.wait_for(f"caches.keys().then(names => names.length === 1 && "
                      f"names[0] !== {old_cache[0]!r})", "the new build's cache")
        self.reload(page)
        self.assertIn("A new build.", page.js("document.querySelector('footer').textContent"))

    def rebuild_with_changed_footer(self, words):
        """What the build does after a change to the page: the page, then
        the worker named after the folder's files."""
        index = os.path.join(self.folder, "index.html")
        with open(index, encoding="utf-8") as file:
            text = file.read()
        with open(index, "w", encoding="utf-8") as file:
            file.write(text.replace("</footer>", words + "</footer>"))
        with open(os.path.join(self.folder, "service-worker.js"), encoding="utf-8") as file:
            precache = file.readline().split("PRECACHE = ")[1].rstrip(";\n")
        subprocess.run([sys.executable, os.path.join(WEB_SOURCE, "stamp_worker.py"), self.folder,
                        os.path.join(WEB_SOURCE, "service-worker.js"), *json.loads(precache)],
                       check=True)


class PlainServer(ServedCopy):
    """A static server that does not call the program application/wasm,
    as not every one does: the browser cannot compile it as it streams."""

    def setUp(self):
        self.enterContext(mock.patch.dict(Quiet.extensions_map,
                                          {".wasm": "application/octet-stream"}))
        super().setUp()

    def test_the_program_runs_and_calculates(self):
        page = self.open_page()
        assert_calculates(self, page)


class HeldBack(ServedCopy):
    """A server slow with one file: the program waits for the last of what
    it needs, whichever that is, and then starts at once (or, with the glue
    last, within the glue's own run)."""

    NEEDED = ("pyrolune.js", "pyrolune.wasm", "PyroluneSans-Bold.woff2")

    def test_the_program_starts_after_whichever_file_comes_last(self):
        served = Quiet.do_GET
        for held in self.NEEDED:
            def held_back(handler, held=held):
                if handler.path.endswith("/" + held):
                    time.sleep(0.5)
                served(handler)
            with self.subTest(held), mock.patch.object(Quiet, "do_GET", held_back):
                # A fresh profile each time: nothing kept from the last.
                browser = Chromium()
                self.addCleanup(browser.close)
                page = RunningPage(browser, self.url)
                self.addCleanup(page.close)
                started = page.js("performance.getEntriesByName('pyrolune-running')[0].startTime")
                arrived = page.js(f"performance.getEntriesByName(new URL({held!r}, location).href)"
                                  f".map(entry => entry.responseEnd)[0] ?? null")
                self.assertIsNotNone(arrived, f"the program started before {held} arrived")
                self.assertGreater(started, arrived)
                assert_calculates(self, page)


if __name__ == "__main__":
    unittest.main()
