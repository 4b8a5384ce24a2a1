"""The program running in one tab, and what a test asks of its page: where
its frames lie, what its controls show, where the focus is. Places are given
in a frame's client area, as the layouts give them."""

import json
import os

from bidi import Chromium, Firefox


def open_browser():
    """Chromium, or Firefox ESR where PYROLUNE_BROWSER=firefox says so."""
    if os.environ.get("PYROLUNE_BROWSER") == "firefox":
        return Firefox()
    return Chromium()

# The page reports its state on <html data-pyrolune>: "running" once the
# program waits for its first input, "ended" after main has returned.
STARTED = "document.documentElement && document.documentElement.dataset.pyrolune"


class RunningPage:

    def __init__(self, browser, url, locale=None, screen=None):
        """`screen` is what Emulation.setDeviceMetricsOverride takes: width,
        height, deviceScaleFactor, mobile (a phone's touch screen too)."""
        self._page = browser.new_page()
        if locale:
            self._page.set_locale(locale)
        if screen:
            self._page.set_screen(screen)
        self._page.navigate(url)
        self._page.wait_for(STARTED, "the program to start")

    def __getattr__(self, name):
        return getattr(self._page, name)

    def js(self, expression):
        return self._page.evaluate(expression)

    def frame(self, title):
        return f"document.querySelector('.form[aria-label={json.dumps(title)}]')"

    def control(self, name):
        return f"document.querySelector('[data-name={json.dumps(name)}]')"

    def frame_origin(self, title):
        rect = self.js(f"(r => [r.left, r.top])({self.frame(title)}.getBoundingClientRect())")
        return tuple(rect)

    def client_size(self, title):
        return tuple(self.js(f"(r => [r.width, r.height])"
                             f"({self.frame(title)}.pyroluneClient.getBoundingClientRect())"))

    def client_point(self, title, point):
        left, top = self.js(f"(r => [r.left, r.top])"
                            f"({self.frame(title)}.pyroluneClient.getBoundingClientRect())")
        return left + point[0], top + point[1]

    def click_in(self, title, point):
        self._page.click(*self.client_point(title, point))

    def rect(self, selector):
        return self.js(f"(r => ({{left: r.left, top: r.top, right: r.right, bottom: r.bottom}}))"
                       f"(document.querySelector({json.dumps(selector)}).getBoundingClientRect())")

    def click_element(self, selector):
        """Scrolled into view first, as a user scrolls to it."""
        self.js(f"document.querySelector({json.dumps(selector)}).scrollIntoView({{block: 'center'}})")
        box = self.rect(selector)
        self._page.click((box["left"] + box["right"]) / 2, (box["top"] + box["bottom"]) / 2)

    def click_close_box(self, title):
        x, y = self.js(f"(r => [r.left + r.width / 2, r.top + r.height / 2])"
                       f"({self.frame(title)}.querySelector('.close').getBoundingClientRect())")
        self._page.click(x, y)

    def focused_expression(self):
        return ("(e => { const item = e.closest('[data-item]'); const c = e.closest('[data-name]');"
                " return c ? c.dataset.name + (item ? '.' + item.dataset.item : '') : null; })"
                "(document.activeElement)")

    def focused(self):
        return self.js(self.focused_expression())

    def result(self):
        return self.js("document.querySelector('[role=status][aria-label=Temperature]')"
                       ".textContent")

    def result_font_size(self):
        return self.js("parseFloat(getComputedStyle(document.querySelector("
                       "'[aria-label=Temperature]')).fontSize)")

    def result_text_width(self):
        return self.js("(e => { const r = document.createRange(); r.selectNodeContents(e);"
                       " return r.getBoundingClientRect().width; })"
                       "(document.querySelector('[aria-label=Temperature]'))")

    def value_of(self, name):
        return self.js(f"{self.control(name)}.value")

    def checked(self, name):
        return self.js(f"{self.control(name)}.querySelector('input').checked")

    def checked_item(self, name):
        return self.js(f"Array.from({self.control(name)}.querySelectorAll('input'))"
                       ".findIndex(radio => radio.checked)")

    def box(self):
        return self.js("(b => b && {caption: b.querySelector('.titlebar span').textContent,"
                       " text: b.querySelector('p').textContent,"
                       " focused: b.contains(document.activeElement)})"
                       "(document.querySelector('.box'))")

    def wait_for_box(self):
        self._page.wait_for("document.querySelector('.box')", "a message box")
        return self.box()

    def box_count(self):
        return self.js("document.querySelectorAll('.box').length")

    def frames(self, title):
        return self.js(f"document.querySelectorAll('.form[aria-label={json.dumps(title)}]').length")

    def visible_frames(self):
        return self.js("Array.from(document.querySelectorAll('.form'))"
                       ".filter(f => !f.hidden).map(f => f.getAttribute('aria-label'))")

    def wait_for_visible(self, title):
        self._page.wait_for(f"!{self.frame(title)}.hidden", f"{title} to show")

    def wait_for_hidden(self, title):
        self._page.wait_for(f"{self.frame(title)}.hidden", f"{title} to hide")

    def front_at_overlap(self):
        """The title of the frame in front where the calculator and the
        formulae window overlap (x 652 to 658 of the page)."""
        return self.js("document.elementFromPoint(655, 300).closest('.form')"
                       ".getAttribute('aria-label')")

    def state(self):
        return self.js(STARTED)

    def exit_code(self):
        return int(self.js("document.documentElement.dataset.exitCode"))

    def ended_line(self):
        return self.js("document.getElementById('ended').textContent")

    def close(self):
        self._page.close()
