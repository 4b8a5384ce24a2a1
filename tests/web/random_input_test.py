"""The web page under random user input for a bounded time, judged by the
desktop runs' independent model (tests/random_input): real keys and clicks
through WebDriver BiDi to every control of both windows, every
message box judged and answered as a user can, and at intervals a check that
the page answers and that the result, the entry, both groups and Stay on
top are what the model allows. At the end the program has not failed, and
closing the calculator ends it with exit code 0.

From the environment: PYROLUNE_SITE, the folder the build makes;
PYROLUNE_RANDOM_SECONDS, how long to send input (60 when unset);
PYROLUNE_RANDOM_SEED, the seed of a run to replay (a new one, printed, when
unset); PYROLUNE_BROWSER=firefox, Firefox ESR in place of Chromium."""

import json
import os
import random
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "random_input"))
from checkpoint import Checkpoint  # noqa: E402
from driver import RESPONSE_SECONDS, Driver  # noqa: E402
from journal import Journal, RunFailure  # noqa: E402
from oracle import SCALES, UNITS  # noqa: E402
from random_run import seed_of_this_run, send_random_input  # noqa: E402
from screen import DEGREES_IN_CLIENT_AREA, Area, Reading  # noqa: E402

from bidi import SHIFT, Site  # noqa: E402
from web_page import RunningPage, open_browser  # noqa: E402

SITE = os.environ.get("PYROLUNE_SITE", "")
SECONDS = float(os.environ.get("PYROLUNE_RANDOM_SECONDS") or 60)
CALCULATOR, FORMULAE = "Pyrolune", "Formulae"
# The locale the page runs in, and so its thousands separator.
LOCALE, SEPARATOR = "en-US", ","
# The desktop runs' key names, as the page's keys with their modifiers.
KEYS = {"Tab": ("Tab", 0), "shift+Tab": ("Tab", SHIFT), "Return": ("Enter", 0),
        "space": ("Space", 0), "Escape": ("Escape", 0), "BackSpace": ("Backspace", 0),
        "Up": ("Up", 0), "Down": ("Down", 0), "Left": ("Left", 0), "Right": ("Right", 0)}
# The page's element that answers to JavaScript's document.querySelector.
RECT = "(r => [r.left, r.top, r.width, r.height])({}.getBoundingClientRect())"


def area(rect):
    return Area(*(round(number) for number in rect))


class Program:
    """The program in its page, as the journal asks after it."""

    def __init__(self, page):
        self.page = page

    def running(self):
        return self.page.state() == "running"

    def output(self):
        try:
            return "\n".join(self.page.console_errors() + [self.page.ended_line() or ""])
        except (OSError, TimeoutError, RuntimeError) as error:
            return f"(the page tells nothing: {error})"


class Item:
    def __init__(self, name):
        self.name = name


class Box:
    """The page's one modal box, known by its caption's element id."""

    def __init__(self, page, key):
        self.page = page
        self.element = f"document.querySelector('.box[aria-labelledby={json.dumps(key)}]')"
        self.caption, self.text, self.buttons = page.js(
            f"(b => [b.querySelector('.titlebar span').textContent, b.querySelector('p')"
            f".textContent, Array.from(b.querySelectorAll('.buttons button'), x => x.textContent)"
            f".sort()])({self.element})")

    def is_error_box(self):
        return "Cancel" in self.buttons

    def active(self):
        return self.page.js(f"{self.element}.contains(document.activeElement)")

    def button_area(self, name):
        button = (f"Array.from({self.element}.querySelectorAll('.buttons button'))"
                  f".find(b => b.textContent === {json.dumps(name)})")
        return area(self.page.js(RECT.format(button)))

    def is_open(self):
        return self.page.js(f"{self.element} !== null")


class Calculator:
    """Both windows of the page, read from its elements."""

    def __init__(self, page):
        self.page = page
        self.scales = [Item(name) for name in SCALES]
        self.units = [Item(name) for name in UNITS]
        self.targets = self._calculator_targets()

    def _calculator_targets(self):
        """Every control of the calculator window, named as the desktop runs
        name them; the window does not move, so once is enough."""
        found = self.page.js(
            f"Array.from({self.page.frame(CALCULATOR)}.querySelectorAll('[data-name]'))"
            ".filter(e => !e.hidden && e.getAttribute('role') !== 'radiogroup')"
            ".map(e => [e.getAttribute('role') === 'status' ? 'result'"
            " : e.tagName === 'INPUT' ? 'entry ' + e.getAttribute('aria-label')"
            " : e.tagName === 'BUTTON' ? 'button ' + e.textContent"
            " : e.querySelector('input[type=checkbox]') ? 'check box ' + e.textContent"
            " : e.textContent ? 'label ' + e.textContent : 'panel',"
            " (r => [r.left, r.top, r.width, r.height])(e.getBoundingClientRect())])")
        targets = {name: area(rect) for name, rect in found}
        items = self.page.js(
            f"Array.from({self.page.frame(CALCULATOR)}.querySelectorAll('[data-item]'))"
            ".map(e => [e.textContent, (r => [r.left, r.top, r.width, r.height])"
            "(e.getBoundingClientRect())])")
        targets.update({name: area(rect) for name, rect in items})
        left, top = self.page.client_point(CALCULATOR, DEGREES_IN_CLIENT_AREA[:2])
        targets["label degrees"] = area((left, top, *DEGREES_IN_CLIENT_AREA[2:]))
        return targets

    def formulae_targets(self):
        memos = self.page.js(
            f"Array.from({self.page.frame(FORMULAE)}.querySelectorAll('textarea'), "
            "e => (r => [r.left, r.top, r.width, r.height])(e.getBoundingClientRect()))")
        targets = {f"memo {number}": area(rect) for number, rect in enumerate(memos, 1)}
        targets["formulae window"] = self._uncovered_formulae_frame()
        return targets

    def _uncovered_formulae_frame(self):
        """The formulae window's frame right of the calculator's: the two
        overlap by a few pixels, and there, in the page, lies the calculator's
        close box, which a user aiming at the formulae window does not press."""
        frame = area(self.page.js(RECT.format(self.page.frame(FORMULAE))))
        calculator = area(self.page.js(RECT.format(self.page.frame(CALCULATOR))))
        covered_right = calculator.left + calculator.width
        if calculator.left <= frame.left < covered_right:
            return Area(covered_right, frame.top, frame.width - (covered_right - frame.left),
                        frame.height)
        return frame

    def active_title(self):
        return self.page.js("(f => f ? f.getAttribute('aria-label') : '')"
                            "(Module.pyrolune.elements[Module.pyrolune.active])")

    def formulae_shown(self):
        return self.page.js(f"(f => !!f && !f.hidden)({self.page.frame(FORMULAE)})")

    def formulae_active(self):
        return self.active_title() == FORMULAE

    def entry_focused(self):
        return self.page.focused() == "Edit1"

    def boxes(self):
        keys = self.page.js("Array.from(document.querySelectorAll('.box'),"
                            " b => b.getAttribute('aria-labelledby'))")
        return [Box(self.page, key) for key in keys]

    def box_open(self, box):
        return box.is_open()

    def entry_text(self):
        return self.page.value_of("Edit1")

    def read(self):
        page = self.page
        scale, unit = page.checked_item("RadioGroup1"), page.checked_item("RadioGroup2")
        return Reading(entry=self.entry_text(), result=page.result(),
                       degrees_shown=not page.js(f"{page.control('lblDegrees')}.hidden"),
                       scale=None if scale < 0 else scale, unit=None if unit < 0 else unit,
                       stay_on_top=page.checked("CheckBox1"))

    def set_entry_text(self, text):
        """As assistive technology sets a text field's value: the one way to
        put a tab into the entry, whose Tab key moves the focus."""
        self.page.js(f"(e => {{ e.value = {json.dumps(text)};"
                     " e.dispatchEvent(new Event('input', {bubbles: true})); })"
                     f"({self.page.control('Edit1')})")


class PageDriver(Driver):
    """The desktop runs' driver with the page's input: keys and clicks through
    WebDriver BiDi, a click on a title bar for a taskbar's
    activation, the close box for Alt+F4."""

    answers = {"Enter": "Return", "Space": "space", "Escape": "Escape", "click on OK": None}

    def __init__(self, page, calculator, journal, rng):
        super().__init__(None, None, calculator, CALCULATOR, journal, rng)
        self.page = page

    def press(self, *sequences):
        self.journal.sent("key " + " ".join(sequences), len(sequences))
        for sequence in sequences:
            if sequence == "ctrl+a":
                self.page.select_all()
            else:
                self.page.press(*KEYS[sequence])

    def type(self, text):
        self.journal.sent(f"type {text!r}", max(len(text), 1))
        self.page.type(text)

    def click(self, name, point):
        self.journal.sent(f"click {name} at {point}")
        self.page.click(*point)

    def close_active_window(self):
        title = self.active_window_title()
        self.journal.sent(f"click the {title} window's close box")
        self.page.click_close_box(title)

    def activate(self, window, name):
        self.journal.sent(f"activate the {name} window by a click on its title")
        title = f"{self.page.frame(window)}.querySelector('.titlebar span')"
        self.page.click(*area(self.page.js(RECT.format(title))).random_point(self.rng))

    def active_window_title(self):
        return self.calculator.active_title()

    def formulae_window(self):
        return FORMULAE

    def sync(self):
        """Returns once the page has run every task the input queued: a box
        the input opened is then in the page."""
        try:
            self.page.js("new Promise(done => setTimeout(done, 0))")
        except TimeoutError:
            self.journal.fail("the page did not answer")
        self.journal.check(self.journal.program_running(), "the program has ended")


class PageCheckpoint(Checkpoint):

    def check_windows(self, reading):
        """The page shows the calculator and no box; a ticked Stay on top
        keeps it above the formulae window."""
        d = self.d
        page = d.page
        d.journal.check(page.visible_frames().count(CALCULATOR) == 1,
                        "the calculator window is not shown")
        d.journal.check(page.box_count() == 0, "a box is left open after it was answered")
        d.journal.check(page.console_errors() == [], "the page reported errors")
        d.wait(lambda: page.js(f"{page.frame(CALCULATOR)}.pyroluneTop") == reading.stay_on_top,
               f"the calculator to {'' if reading.stay_on_top else 'not '}stay on top "
               "as the check box says")
        if reading.stay_on_top and d.calculator.formulae_shown():
            d.journal.check(page.front_at_overlap() == CALCULATOR,
                            "the formulae window is above a calculator that stays on top")


def setUpModule():
    if not os.path.isfile(os.path.join(SITE, "index.html")):
        raise RuntimeError(f"no web page at '{SITE}'")


class RandomInput(unittest.TestCase):

    def test_random_input_breaks_nothing(self):
        seed = seed_of_this_run(SECONDS)
        with Site(SITE) as site, open_browser() as browser:
            page = RunningPage(browser, site.url, LOCALE)
            journal = Journal(seed, Program(page))
            driver = PageDriver(page, Calculator(page), journal, random.Random(seed))
            try:
                send_random_input(driver, PageCheckpoint(driver, SEPARATOR), SECONDS)
                close_calculator(driver)
            except RunFailure:
                raise
            except Exception as error:  # the browser failed or did not answer
                journal.fail(f"{type(error).__name__}: {error}")
            print(journal.summary(), file=sys.stderr, flush=True)


def close_calculator(driver):
    """As a user closes it: the program then ends with exit code 0."""
    page = driver.page
    driver.journal.check(page.js("document.documentElement.dataset.exitCode") is None,
                         "the program ended with an error before the close")
    driver.journal.sent("click the calculator's close box")
    page.click_close_box(CALCULATOR)
    driver.wait(lambda: page.state() == "ended", "the program to end", RESPONSE_SECONDS)
    driver.journal.check(page.exit_code() == 0, f"the program exited with code {page.exit_code()}")


if __name__ == "__main__":
    unittest.main()
