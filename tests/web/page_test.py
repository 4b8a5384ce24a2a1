"""End-to-end tests of the web page in headless Chromium: the program served
as the static folder the build makes, used with the browser's real key and
mouse events, and judged by the page's elements and what assistive
technology is given. The calculation tables are the Linux tests' own.

PYROLUNE_SITE is the folder (index.html, pyrolune.js, pyrolune.wasm, the
font); PYROLUNE_BROWSER=firefox runs them in Firefox ESR (bidi.py), where
the classes that need Chromium's emulation are left out (CMakeLists.txt)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "linux"))
from program_test import (CALCULATION_STEPS, CALCULATOR, ENTRY,  # noqa: E402
                          FORMULAE, FORMULAE_BUTTON, NANOMETRES_ITEM, RESULT_WIDTHS,
                          STAY_ON_TOP_BOX)

from bidi import SHIFT, Site  # noqa: E402
from web_page import RunningPage, open_browser  # noqa: E402

SITE = os.environ.get("PYROLUNE_SITE", "")
# The message boxes' caption: the program's name.
APPLICATION_TITLE = "pyrolune"
CALCULATE_BUTTON = (216, 171)


def setUpModule():
    if not os.path.isfile(os.path.join(SITE, "index.html")):
        raise RuntimeError(f"no web page at '{SITE}'")
    global site, browser
    site = Site(SITE).__enter__()
    browser = open_browser()


def tearDownModule():
    browser.close()
    site.__exit__()


class OnPage(unittest.TestCase):
    """A fresh tab per test, the program started in it."""

    locale = "en-US"

    def setUp(self):
        self.page = RunningPage(browser, site.url, self.locale)
        self.addCleanup(self.page.close)
        self.addCleanup(lambda: self.assertEqual(self.page.console_errors(), []))

    def enter(self, typed, then=None):
        self.page.click_in(CALCULATOR.title, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
        self.page.select_all()
        self.page.type(typed)
        if then:
            self.page.click_in(CALCULATOR.title, then)
        else:
            self.page.press("Tab")


class Calculator(OnPage):

    def test_windows_open_at_their_designed_place_and_client_size(self):
        for designed, open_window in ((CALCULATOR, lambda: None),
                                      (FORMULAE, self.show_formulae)):
            with self.subTest(designed.title):
                open_window()
                self.assertEqual(self.page.frame_origin(designed.title), designed.frame_origin)
                self.assertEqual(self.page.client_size(designed.title), designed.client_size)

    def test_result_shows_after_leaving_the_entry(self):
        for step in CALCULATION_STEPS:
            with self.subTest(step.name):
                self.enter(step.typed, step.then_click)
                if step.refused:
                    self.acknowledge_message()
                # The Linux tables' results are ungrouped; here en-US groups.
                self.assertEqual(self.page.result().replace(",", ""), step.result)
                if step.entry:
                    self.assertEqual(self.page.value_of("Edit1"), step.entry)
                self.assertIsNone(self.page.box(), "an unexpected message")

    def acknowledge_message(self):
        box = self.page.wait_for_box()
        self.assertEqual(box["caption"], APPLICATION_TITLE)
        self.assertTrue(box["focused"], "the box's button has no focus")
        self.page.press("Enter")
        self.page.wait_for("!document.querySelector('.box')", "the message box to close")

    def test_typing_at_first_display_replaces_the_0(self):
        # The entry's "0" is selected as the page first shows it.
        cases = (("5000", None, "5000", "5,796"),
                 ("abc", "abc is not a valid whole number", "0", "0"))
        for typed, message, entry, result in cases:
            with self.subTest(typed):
                page = RunningPage(browser, site.url, self.locale)
                self.addCleanup(page.close)
                self.page, outer = page, self.page
                page.wait_for(f"{page.focused_expression()} === 'Edit1'",
                              "the entry to have the focus")
                page.type(typed)
                self.assertEqual(page.value_of("Edit1"), typed)
                page.press("Tab")
                if message:
                    self.assertEqual(page.wait_for_box()["text"], message)
                    self.acknowledge_message()
                self.assertEqual(page.value_of("Edit1"), entry)
                self.assertEqual(page.result(), result)
                self.page = outer

    def test_keys_move_the_focus_and_the_selections(self):
        # From the entry, in the layouts' tab order; arrows move within a group
        # and select as they go.
        self.page.click_in(CALCULATOR.title, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
        self.page.select_all()
        self.page.type("5000")
        for key, modifiers, focused, kelvin_group, result in KEY_STEPS:
            with self.subTest(f"{key} to {focused}"):
                self.page.press(key, modifiers)
                self.assertEqual(self.page.focused(), focused)
                self.assertEqual(self.page.checked_item("RadioGroup1"), kelvin_group)
                self.assertEqual(self.page.result(), result)

    def test_a_press_on_what_takes_no_focus_leaves_the_focus_in_place(self):
        # Were the focus given to the page, Tab would go on to its links.
        places = (("the team's label", (260, 192)), ("the empty client area", (330, 20)))
        for place, point in places:
            with self.subTest(place):
                self.page.click_in(CALCULATOR.title, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
                self.page.click_in(CALCULATOR.title, point)
                self.assertEqual(self.page.focused(), "Edit1")
                self.page.press("Tab")
                self.assertEqual(self.page.focused(), "Button1")

    def test_the_check_box_caption_starts_inside_its_box(self):
        # A reversed row that overflows pushes the caption's first letter out
        # at the left, where the box clips it ("S" of "Stay on top").
        text_left, box_left = self.page.js(
            "(c => { const r = document.createRange(); r.selectNodeContents("
            "c.querySelector('.caption')); return [r.getBoundingClientRect().left,"
            " c.getBoundingClientRect().left]; })(document.querySelector('[data-name=CheckBox1]'))")
        self.assertGreaterEqual(text_left, box_left)

    def test_a_click_on_an_item_selects_it_and_recalculates(self):
        self.enter("5000")
        self.page.click_in(CALCULATOR.title, NANOMETRES_ITEM)
        self.assertEqual(self.page.checked_item("RadioGroup2"), 1)
        self.assertEqual(self.page.result(), "579")  # 579.6 K, truncated
        self.assertEqual(self.page.focused(), "RadioGroup2.1")

    def test_input_behind_a_box_is_refused(self):
        self.enter("-5")
        self.page.wait_for_box()
        # The mouse on the calculator's button and entry, keys, the close box.
        self.page.click_in(CALCULATOR.title, CALCULATE_BUTTON)
        self.page.click_in(CALCULATOR.title, (ENTRY.left + 4, ENTRY.top + 10))
        self.page.type("7")
        self.page.click_close_box(CALCULATOR.title)
        self.assertEqual(self.page.box_count(), 1)
        self.assertEqual(self.page.value_of("Edit1"), "-5")
        self.assertEqual(self.page.state(), "running")
        self.page.press("Enter")
        self.page.wait_for("!document.querySelector('.box')", "the message box to close")
        self.assertEqual(self.page.result(), "0")
        # Then the page takes input again.
        self.enter("5000")
        self.assertEqual(self.page.result(), "5,796")

    def test_a_press_released_elsewhere_clicks_nothing(self):
        x, y = self.page.client_point(CALCULATOR.title, STAY_ON_TOP_BOX)
        for released_at, ticked in (((x, y + 60), False), ((x, y), True)):
            with self.subTest(released_at=released_at):
                self.page.mouse("mouseMoved", x, y)
                self.page.mouse("mousePressed", x, y)
                self.page.mouse("mouseMoved", *released_at)
                self.page.mouse("mouseReleased", *released_at)
                self.assertEqual(self.page.checked("CheckBox1"), ticked)

    def show_formulae(self):
        self.page.click_in(CALCULATOR.title, FORMULAE_BUTTON)
        self.page.wait_for_visible(FORMULAE.title)

    def test_formulae_button_shows_one_window_in_front(self):
        self.show_formulae()
        self.page.click_in(CALCULATOR.title, (10, 10))
        self.assertEqual(self.page.front_at_overlap(), CALCULATOR.title)
        self.show_formulae()
        self.assertEqual(self.page.front_at_overlap(), FORMULAE.title)
        self.assertEqual(self.page.frames(FORMULAE.title), 1)

    def test_a_window_moves_by_its_caption(self):
        left, top = self.page.frame_origin(CALCULATOR.title)
        x, y = left + 60, top + 10
        self.page.mouse("mouseMoved", x, y)
        self.page.mouse("mousePressed", x, y)
        self.page.mouse("mouseMoved", x + 40, y + 30)
        self.page.mouse("mouseReleased", x + 40, y + 30)
        self.assertEqual(self.page.frame_origin(CALCULATOR.title), (left + 40, top + 30))
        # A click on the moved window still lands on its controls.
        self.enter("5000")
        self.assertEqual(self.page.result(), "5,796")

    def test_closed_formulae_window_comes_back(self):
        self.show_formulae()
        self.page.click_close_box(FORMULAE.title)
        self.page.wait_for_hidden(FORMULAE.title)
        self.assertEqual(self.page.state(), "running")
        self.show_formulae()
        self.assertEqual(self.page.frames(FORMULAE.title), 1)

    def test_stay_on_top_keeps_the_calculator_above_the_formulae(self):
        self.show_formulae()
        for ticked, in_front in ((True, CALCULATOR.title), (False, FORMULAE.title)):
            with self.subTest(ticked=ticked):
                self.page.click_in(CALCULATOR.title, STAY_ON_TOP_BOX)
                self.assertEqual(self.page.checked("CheckBox1"), ticked)
                # A click brings the formulae window forward, but not over
                # a calculator that stays on top.
                self.page.click_in(FORMULAE.title, (200, 260))
                self.assertEqual(self.page.front_at_overlap(), in_front)

    def test_closing_the_calculator_ends_with_0(self):
        for case, prepare in (("formulae hidden", lambda: None),
                              ("formulae shown", self.show_formulae)):
            with self.subTest(case):
                page = RunningPage(browser, site.url)
                self.addCleanup(page.close)
                self.page, outer = page, self.page
                prepare()
                page.click_close_box(CALCULATOR.title)
                page.wait_for("document.documentElement.dataset.pyrolune === 'ended'",
                              "the program to end")
                self.assertEqual(page.exit_code(), 0)
                self.assertEqual(page.visible_frames(), [])
                self.assertIn("Reload the page to start it again", page.ended_line())
                self.page = outer


class EveryScreen(unittest.TestCase):
    """The page on each screen, by emulation: laid out at the screen's own
    width, never wider, the windows side by side where they fit and stacked
    and scaled where they do not, and the calculator working at that scale."""

    def open_on(self, width, height, scale, mobile):
        page = RunningPage(browser, site.url, "en-US", screen=dict(
            width=width, height=height, deviceScaleFactor=scale, mobile=mobile))
        self.addCleanup(page.close)
        return page

    def test_the_windows_fit_every_screen(self):
        for name, width, height, scale, mobile, stacked in SCREENS:
            with self.subTest(name):
                page = self.open_on(width, height, scale, mobile)
                page.click_element("[data-name=Button2]")
                page.wait_for_visible(FORMULAE.title)
                self.assertEqual(page.js("window.innerWidth"), width, "not laid out at its width")
                self.assertLessEqual(page.js("document.documentElement.scrollWidth"), width,
                                     "the page scrolls sideways")
                calculator, formulae = (page.rect(f".form[aria-label='{title}']")
                                        for title in (CALCULATOR.title, FORMULAE.title))
                for frame in (calculator, formulae):
                    self.assertGreaterEqual(frame["left"], 0)
                    self.assertLessEqual(frame["right"], width)
                self.assertEqual(formulae["top"] >= calculator["bottom"], stacked)
                page.click_element("[data-name=Edit1]")
                page.select_all()
                page.type("5000")
                page.press("Tab")
                self.assertEqual(page.result(), "5,796")

    def test_a_phone_gets_the_digit_keyboard_for_the_entry(self):
        page = self.open_on(390, 844, 3, True)
        self.assertEqual(page.js("(e => [e.type, e.inputMode])"
                                 "(document.querySelector('[data-name=Edit1]'))"),
                         ["text", "numeric"])


# Name, the viewport's width and height in CSS pixels, its device pixels per
# CSS pixel, whether it is a phone; whether the windows stack with Formulae
# open. 200 % and 400 % zoom on a 1280 x 800 screen leave 640 and 320 CSS
# pixels.
SCREENS = (
    ("desktop 1280 x 800", 1280, 800, 1, False, False),
    ("1024 x 768", 1024, 768, 1, False, True),
    ("200 % on 1280 x 800", 640, 400, 2, False, True),
    ("400 % on 1280 x 800", 320, 200, 4, False, True),
    ("phone 390 x 844", 390, 844, 3, True, True),
    ("phone 360 x 640", 360, 640, 3, True, True),
)


class Keyboard(OnPage):
    """No keyboard trap: F6 and Shift+F6 go from window to window and out to
    the footer and back, Escape closes the formulae window, and wherever the
    focus is, it shows."""

    def focused_place(self):
        return self.page.js("document.activeElement.closest('footer') ? 'footer' : null") \
            or self.page.focused()

    def test_f6_and_escape_reach_every_window_and_the_footer(self):
        self.page.click_in(CALCULATOR.title, FORMULAE_BUTTON)
        self.page.wait_for_visible(FORMULAE.title)
        self.page.wait_for("document.activeElement.dataset.name === 'Memo1'", "the formulae's focus")
        for key, modifiers, focused, shown in WINDOW_KEY_STEPS:
            with self.subTest(f"{key} {modifiers} to {focused}"):
                self.page.press(key, modifiers)
                self.page.wait_for(f"({self.page.focused_expression()} ||"
                                   " (document.activeElement.closest('footer') && 'footer'))"
                                   f" === {focused!r}", f"the focus on {focused}")
                self.assertEqual(self.page.visible_frames(), shown)
        self.assertEqual(self.page.state(), "running")

    def test_the_focus_shows_however_it_came(self):
        for name, point in (("Edit1", (ENTRY.left + 4, ENTRY.top + 10)),
                            ("Button1", CALCULATE_BUTTON), ("CheckBox1", STAY_ON_TOP_BOX),
                            ("RadioGroup2.1", NANOMETRES_ITEM)):
            with self.subTest(name):
                self.page.click_in(CALCULATOR.title, point)
                self.assertEqual(self.page.focused(), name)
                outline = self.page.js("(s => [s.outlineStyle, parseFloat(s.outlineWidth)])"
                                       "(getComputedStyle(document.activeElement))")
                self.assertNotEqual(outline[0], "none")
                self.assertGreaterEqual(outline[1], 2)

    def test_a_box_takes_the_focus_and_answers_the_keys(self):
        # The keys pressed once the box is up, the last one answering it.
        for name, keys in (("Enter", ("Enter",)), ("Space", ("Space",)), ("Escape", ("Escape",)),
                           ("Tab to OK and Space", ("Tab", "Space"))):
            with self.subTest(name):
                self.enter("-5")
                self.page.wait_for_box()
                # The box itself, its focus shown as the page shows it.
                self.assertTrue(self.page.js("document.activeElement.matches('.box')"))
                self.assertEqual(self.page.js("getComputedStyle(document.activeElement).outlineStyle"),
                                 "solid")
                for key in keys:
                    self.assertEqual(self.page.box_count(), 1, f"the box gone before {key}")
                    self.page.press(key)
                self.page.wait_for("!document.querySelector('.box')", "the box to close")
                self.assertEqual(self.page.state(), "running")


BOTH = [CALCULATOR.title, FORMULAE.title]
# From Memo1 of the formulae window, opened by a click on Formulae: key,
# modifiers, then the control or place focused and the windows shown.
WINDOW_KEY_STEPS = (
    ("F6", SHIFT, "Button2", BOTH),
    ("F6", 0, "Memo1", BOTH),
    ("F6", 0, "footer", BOTH),
    ("F6", 0, "Button2", BOTH),
    ("F6", SHIFT, "footer", BOTH),
    ("F6", SHIFT, "Memo1", BOTH),
    ("Tab", 0, "Memo2", BOTH),
    ("Escape", 0, "Button2", [CALCULATOR.title]),
    ("Escape", 0, "Button2", [CALCULATOR.title]),
    ("F6", 0, "footer", [CALCULATOR.title]),
    ("F6", SHIFT, "Button2", [CALCULATOR.title]),
)


# Key, modifiers, then: the control focused (an item of a group by its
# number), RadioGroup1's selected item, the result. 5000 is typed into the
# entry, which has the focus.
KEY_STEPS = (
    ("Tab", 0, "Button1", 0, "5,796"),
    ("Tab", 0, "CheckBox1", 0, "5,796"),
    ("Tab", 0, "RadioGroup1.0", 0, "5,796"),
    ("Down", 0, "RadioGroup1.1", 1, "5,522"),
    ("Down", 0, "RadioGroup1.2", 2, "9,973"),
    ("Up", 0, "RadioGroup1.1", 1, "5,522"),
    ("Tab", SHIFT, "CheckBox1", 1, "5,522"),
)


class Locale(OnPage):
    """The result grouped as the browser's locale groups, and fitted beside
    the scale group."""

    locale = "en-US"

    def test_result_is_grouped_and_fitted(self):
        designed = None
        for case in RESULT_WIDTHS:
            with self.subTest(f"{case.wavelength} \u00c5"):
                self.enter(case.wavelength)
                self.assertEqual(self.page.result(), case.result)
                size = self.page.result_font_size()
                designed = designed or size
                if case.designed_size:
                    self.assertEqual(size, designed)
                else:
                    self.assertLess(size, designed, "not made smaller to fit")
                    self.assertLessEqual(self.page.result_text_width(), 101)


class GermanLocale(OnPage):

    locale = "de-DE"

    def test_result_is_grouped_with_points_until_the_language_changes(self):
        self.enter("1")
        self.assertEqual(self.page.result(), "28.980.000")
        # The override changes what Intl formats with but announces nothing;
        # the event is what the browser sends when the user's languages change.
        # As on the desktop, the separator read at the announcement groups
        # the results calculated from then on.
        self.page.set_locale("en-US")
        self.enter("1")
        self.assertEqual(self.page.result(), "28.980.000")
        self.page.evaluate("window.dispatchEvent(new Event('languagechange'))")
        self.enter("1")
        self.assertEqual(self.page.result(), "28,980,000")


if __name__ == "__main__":
    unittest.main()
