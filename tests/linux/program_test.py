"""End-to-end tests of the real program on Linux: started on a private X
display with a window manager, used with the mouse and keyboard the way a
user would, and judged by what X shows of it.

The programs come from the environment: PYROLUNE_PROGRAM, and
PYROLUNE_PROGRAM_WITHOUT_FORMULAE_LAYOUT, built without the formulae window's
layout; PYROLUNE_VERSION is the version the program must report."""

import os
import subprocess
import tempfile
import unittest
from dataclasses import dataclass

from ink import Picture
from keymap_watch import KeymapWatch
from x_session import (STARTUP_SECONDS, Rect, XSession, last_value, missing_tools,
                       private_environment, wait_until)

PROGRAM = os.environ.get("PYROLUNE_PROGRAM", "")
PROGRAM_WITHOUT_FORMULAE_LAYOUT = os.environ.get("PYROLUNE_PROGRAM_WITHOUT_FORMULAE_LAYOUT", "")
VERSION = os.environ.get("PYROLUNE_VERSION", "")
# Captions the message boxes: the executable's name without directory.
APPLICATION_TITLE = "pyrolune"


@dataclass(frozen=True)
class DesignedWindow:
    title: str
    # Where the layout's Left and Top put the window: as on Windows, they
    # place the outer frame, and the client area lies inside its borders.
    frame_origin: tuple
    client_size: tuple


CALCULATOR = DesignedWindow("Pyrolune", (311, 208), (345, 203))
FORMULAE = DesignedWindow("Formulae", (652, 224), (419, 275))

# Places in the calculator window's client area, from ui/Unit1.layout.
ENTRY = Rect(213, 23, 64, 23)
RESULT = Rect(162, 96, 101, 21)
# The part of the result's box that RadioGroup1, above it, leaves free.
RESULT_FREE = Rect(199, 96, 64, 21)
NANOMETRES_ITEM = (110, 47)  # the indicator of RadioGroup2's second item
STAY_ON_TOP_BOX = (80, 171)  # the square, right of the caption
FORMULAE_BUTTON = (137, 171)

ABOVE = "_NET_WM_STATE_ABOVE"
SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
# Long enough for an event that should not come.
SETTLE_SECONDS = 2


def setUpModule():
    missing = missing_tools()
    if missing:
        raise RuntimeError("these tests need " + ", ".join(missing))
    for path in (PROGRAM, PROGRAM_WITHOUT_FORMULAE_LAYOUT):
        if not os.access(path, os.X_OK):
            raise RuntimeError(f"no program at '{path}'")


class OnDisplay(unittest.TestCase):
    """One X session per class; one program started afresh per test."""

    @classmethod
    def setUpClass(cls):
        cls.x = cls.enterClassContext(XSession())

    def start(self, path, arguments=(), extra_env=None):
        program = self.x.start(path, arguments, extra_env)
        self.addCleanup(program.stop)
        return program

    def assertExits(self, program, code):
        self.assertEqual(program.exit_code(), code, program.output())


class RunningProgram(OnDisplay):

    def setUp(self):
        self.launch()

    def launch(self, extra_env=None):
        self.program = self.start(PROGRAM, extra_env=extra_env)
        self.main = self.x.wait_for_window(CALCULATOR.title)
        self.x.activate(self.main)

    def show_formulae(self):
        self.x.activate(self.main)
        self.x.click(self.main, FORMULAE_BUTTON)
        return self.x.wait_for_window(FORMULAE.title)

    def test_windows_open_at_their_designed_place_and_client_size(self):
        for designed, open_window in ((CALCULATOR, lambda: self.main),
                                      (FORMULAE, self.show_formulae)):
            with self.subTest(designed.title):
                window = open_window()
                expected = (designed.frame_origin, designed.client_size)
                placed = last_value(lambda: self.x.frame_origin_and_client_size(window), expected)
                self.assertEqual(placed, expected)

    def test_result_shows_after_leaving_the_entry(self):
        # X does not expose the texts, so the pictures of the result and the
        # entry are compared between steps that must show the same text.
        looks = Looks(self.x, self.main)
        looks.learn(RESULT, "0")
        for step in CALCULATION_STEPS:
            with self.subTest(step.name):
                self.x.activate(self.main)
                self.x.click(self.main, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
                self.x.press("ctrl+a")
                self.x.type(step.typed)
                if step.then_click:
                    self.x.click(self.main, step.then_click)
                else:
                    self.x.press("Tab")
                if step.refused:
                    self.acknowledge_message()
                looks.expect(RESULT, step.result)
                if step.entry:
                    looks.expect(ENTRY, step.entry)
                self.assertEqual(self.x.windows(APPLICATION_TITLE), [], "an unexpected message")

    def test_typing_at_first_display_replaces_the_0(self):
        # The entry's "0" is selected as the window first shows: what is typed
        # at once looks as it does typed over a selected text, and so does a
        # refusal's message.
        looks = Looks(self.x, self.main)
        for typed, refused in (("5000", False), ("abc", True)):
            with self.subTest(typed):
                self.program.stop()
                self.launch()
                self.x.type(typed)
                looks.expect(ENTRY, typed)
                self.x.press("Tab")
                message = self.message_picture() if refused else None
                self.x.click(self.main, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
                self.x.press("ctrl+a")
                self.x.type(typed)
                looks.expect(ENTRY, typed)
                self.x.press("Tab")
                if refused:
                    self.assertEqual(self.message_picture(), message, "another message")
                else:
                    looks.expect(RESULT, "5796")

    def message_picture(self):
        box = wait_until(lambda: next(iter(self.x.windows(APPLICATION_TITLE)), None),
                         "a message box")
        wait_until(lambda: self.x.active_window() == box, "the message box to be active")
        client = self.x.client_rect(box)
        previous = None

        def settled():
            nonlocal previous
            pixels = self.x.pixels(box, Rect(0, 0, client.width, client.height))
            same = pixels == previous
            previous = pixels
            return pixels if same else None

        picture = wait_until(settled, "the message box to settle")
        self.x.press("Return")
        wait_until(lambda: not self.x.windows(APPLICATION_TITLE), "the message box to close")
        return picture

    def test_result_shows_whole_beside_the_scale_group(self):
        # Grouped by commas, as a locale that cannot be read is too.
        self.program.stop()
        self.launch({"LC_ALL": "en_US.UTF-8"})
        looks = Looks(self.x, self.main)
        # The first "0" is drawn at the designed size.
        designed = ResultInk(looks.learn(RESULT_FREE, "0"))
        for case in RESULT_WIDTHS:
            with self.subTest(f"{case.wavelength} \u00c5"):
                self.enter_wavelength(case.wavelength)
                ink = ResultInk(looks.learn(RESULT_FREE, case.result))
                shown = f"{case.wavelength} \u00c5 shows {case.result}"
                self.assertGreaterEqual(ink.box.right, RESULT_FREE.width - 4,
                                        f"{shown}, not flush with x 263")
                self.assertGreater(ink.box.left, 0,
                                   f"{shown} running beneath the scale group at x 199: "
                                   "its start is cut off")
                at_designed_size = ink.digit_height == designed.digit_height
                if case.designed_size is not None:
                    self.assertEqual(at_designed_size, case.designed_size,
                                     f"{shown} {'not ' if case.designed_size else ''}"
                                     "at the designed size")
                if at_designed_size:
                    continue
                self.assertLess(ink.digit_height, designed.digit_height,
                                f"{shown} larger than designed")
                self.assertGreaterEqual(ink.box.width, RESULT_FREE.width * 3 // 4,
                                        f"{shown} smaller than it needs to be")
                # Scaled back to the designed size it must not have fitted;
                # the margin covers the ink's side bearings and the rounding
                # of the two sizes.
                designed_width = ink.box.width * designed.digit_height / ink.digit_height
                self.assertGreater(designed_width, RESULT_FREE.width - 10,
                                   f"{shown} drawn smaller, though about {designed_width:.0f} "
                                   "pixels at the designed size fit")

    def enter_wavelength(self, typed):
        self.x.activate(self.main)
        self.x.click(self.main, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
        self.x.press("ctrl+a")
        self.x.type(typed)
        self.x.press("Tab")

    def acknowledge_message(self):
        box = self.x.wait_for_window(APPLICATION_TITLE)
        self.assertEqual(self.x.transient_for(box), self.main)
        self.assertIn("_NET_WM_STATE_MODAL", self.x.atoms(box, "_NET_WM_STATE"))
        wait_until(lambda: self.x.active_window() == box, "the message box to be active")
        self.x.press("Return")
        wait_until(lambda: not self.x.windows(APPLICATION_TITLE), "the message box to close")

    def test_stay_on_top_sets_and_clears_above_on_the_same_window(self):
        for ticked in (True, False):
            with self.subTest(ticked=ticked):
                self.x.activate(self.main)
                self.x.click(self.main, STAY_ON_TOP_BOX)
                wait_until(lambda: (ABOVE in self.x.atoms(self.main, "_NET_WM_STATE")) == ticked,
                           f"{ABOVE} {'set' if ticked else 'cleared'}")
                self.assertEqual(self.x.windows(CALCULATOR.title), [self.main])
                self.assertTrue(self.x.viewable(self.main))

    def test_formulae_button_shows_one_window_off_the_taskbar(self):
        formulae = self.show_formulae()
        self.x.activate(self.main)
        self.x.click(self.main, FORMULAE_BUTTON)
        # The second press is handled once it has brought the window forward.
        wait_until(lambda: self.x.active_window() == formulae, "the formulae window in front")
        self.assertEqual(self.x.windows(FORMULAE.title, visible_only=False), [formulae])
        self.assertTaskbarHoldsOnlyTheCalculator(formulae)

    def test_closed_formulae_window_comes_back_off_the_taskbar(self):
        formulae = self.show_formulae()
        self.x.activate(formulae)
        self.x.press("alt+F4")
        wait_until(lambda: not self.x.viewable(formulae), "the formulae window to hide")
        self.assertTrue(self.program.running())
        self.assertTrue(self.x.viewable(self.main))
        self.assertEqual(self.show_formulae(), formulae)
        self.assertTaskbarHoldsOnlyTheCalculator(formulae)

    def assertTaskbarHoldsOnlyTheCalculator(self, formulae):
        wait_until(lambda: SKIP_TASKBAR in self.x.atoms(formulae, "_NET_WM_STATE"),
                   f"{SKIP_TASKBAR} on the formulae window")
        on_taskbar = [window for window in self.x.managed_windows()
                      if SKIP_TASKBAR not in self.x.atoms(window, "_NET_WM_STATE")]
        self.assertEqual(on_taskbar, [self.main])

    def test_closing_the_calculator_window_exits_0(self):
        for case, prepare in (("formulae hidden", lambda: None),
                              ("formulae shown", self.show_formulae)):
            with self.subTest(case):
                if not self.program.running():
                    self.launch()
                prepare()
                self.x.activate(self.main)
                self.x.press("alt+F4")  # openbox's binding: a close request
                self.assertExits(self.program, 0)


@dataclass(frozen=True)
class CalculationStep:
    name: str
    typed: str
    then_click: tuple  # a place in the window; None for Tab
    refused: bool  # a message must be acknowledged
    result: str  # the text the result must show
    entry: str = ""  # the text the entry must show, once not focused


CALCULATION_STEPS = (
    CalculationStep("5000, Tab", "5000", None, False, "5796", "5000"),
    CalculationStep("a negative entry is refused", "-5", None, True, "5796"),
    CalculationStep("abc is refused and 5000 put back", "abc", None, True, "5796", "5000"),
    CalculationStep("500 nanometres", "500", NANOMETRES_ITEM, False, "5796"),
    CalculationStep("0, Tab", "0", None, False, "0"),
)


@dataclass(frozen=True)
class ResultWidth:
    wavelength: str
    result: str
    # Whether it fits beside the group at the designed size; None where the
    # face's version decides (Liberation 2.1.5 fits 115,920, older ones do
    # not): the test then measures what is drawn.
    designed_size: bool | None


RESULT_WIDTHS = (
    ResultWidth("5000", "5,796", True),
    ResultWidth("250", "115,920", None),
    ResultWidth("40", "724,500", None),
    ResultWidth("1", "28,980,000", False),
)


class ResultInk:
    """The blue text in the free part of the result's box; the height of its
    last digit tells its size (every result ends in a digit)."""

    def __init__(self, rgb):
        picture = Picture(rgb, RESULT_FREE.width, RESULT_FREE.height)
        # Half the blue at least: an antialiased rim does not count.
        self.box = picture.ink(is_ink=lambda pixel: pixel[2] - pixel[0] > 128)
        assert self.box, "no result shown"
        self.digit_height = picture.last_glyph(self.box).height


class Looks:
    """Pictures of parts of a window, each named after the text it shows."""

    def __init__(self, x, window):
        self._x = x
        self._window = window
        self._known = {}

    def learn(self, rect, text):
        """Records a text not seen before, once its picture is new and has
        settled, and returns that picture."""
        others = [pixels for (place, _), pixels in self._known.items() if place == rect]
        previous = None

        def settled_new_picture():
            nonlocal previous
            pixels = self._x.pixels(self._window, rect)
            settled = pixels == previous and pixels not in others
            previous = pixels
            return pixels if settled else None

        self._known[rect, text] = wait_until(settled_new_picture, f'"{text}" shown at {rect}')
        return self._known[rect, text]

    def expect(self, rect, text):
        if (rect, text) not in self._known:
            self.learn(rect, text)
            return
        wait_until(lambda: self._x.pixels(self._window, rect) == self._known[rect, text],
                   f'"{text}" shown again at {rect}')


@dataclass(frozen=True)
class DesktopScale:
    name: str
    factor: float
    xft_dpi: int = None
    environment: tuple = ()  # (name, value) pairs


DESKTOP_SCALES = (
    DesktopScale("1x", 1),
    DesktopScale("Xft.dpi 144", 1.5, xft_dpi=144),
    DesktopScale("Xft.dpi 192", 2, xft_dpi=192),
    DesktopScale("QT_SCALE_FACTOR 2", 2, environment=(("QT_SCALE_FACTOR", "2"),)),
    DesktopScale("QT_SCREEN_SCALE_FACTORS 1.5", 1.5,
                 environment=(("QT_SCREEN_SCALE_FACTORS", "1.5"),)),
)

# Where texts lie in the calculator's client area at 1x, from
# ui/Unit1.layout: labels up to what covers them, the insides of the buttons,
# the check box, each radio item (RadioGroup2's from 103, 2 and RadioGroup1's
# from 103, 66, a third of the client height each) and the free part of the
# result's box.
TEXTS = {
    "Peak wavelength": Rect(8, 24, 87, 15),
    "Angstroms": Rect(103, 2, 88, 30),
    "Nanometers": Rect(103, 32, 88, 30),
    "Kelvin": Rect(103, 66, 88, 28),
    "Celsius": Rect(103, 94, 88, 28),
    "Farenheight": Rect(103, 122, 88, 29),
    "Temperature": Rect(8, 102, 73, 15),
    "Stay on top": Rect(8, 162, 80, 19),
    "Formulae": Rect(103, 162, 69, 19),
    "Calculate": Rect(187, 162, 58, 19),
    "the credit line": Rect(232, 188, 102, 12),
    "the result of 1 \u00c5": RESULT_FREE,
}


class ScaledDesktop(OnDisplay):
    """The calculator on desktops of other scale factors, each given the way
    Qt reads it: the whole window grows, layout and fonts together."""

    @classmethod
    def setUpClass(cls):
        # Room for the window at twice its size, at twice its designed place.
        cls.x = cls.enterClassContext(XSession(screen="2560x1600"))

    def tearDown(self):
        self.x.set_xft_dpi(None)

    def test_window_and_texts_grow_by_the_scale_factor(self):
        at_1x = None
        for scale in DESKTOP_SCALES:
            with self.subTest(scale.name):
                inks = self.texts_at(scale)
                if at_1x is None:
                    at_1x = inks
                    missing = [name for name, ink in inks.items() if ink is None]
                    self.assertEqual(missing, [], "texts without ink at 1x")
                    continue
                for name, ink in inks.items():
                    self.assertTrue(
                        ink and all(abs(edge - designed) <= 2
                                    for edge, designed in zip(ink, at_1x[name])),
                        f"{name} at {scale.name} lies at {ink}, at 1x at {at_1x[name]} "
                        "(left, top, right, bottom): cut, or not grown with the window")

    def texts_at(self, scale):
        """Where each text's ink lies, in the layout's pixels, with 1 Angstrom
        entered."""
        self.x.set_xft_dpi(scale.xft_dpi)
        program = self.start(PROGRAM, extra_env=dict(scale.environment))
        try:
            return self.texts_of_program(scale)
        finally:
            program.stop()

    def texts_of_program(self, scale):
        window = self.x.wait_for_window(CALCULATOR.title)
        expected = (int(CALCULATOR.client_size[0] * scale.factor + 0.5),
                    int(CALCULATOR.client_size[1] * scale.factor + 0.5))
        client = last_value(lambda: self.client_size(window), expected)
        self.assertEqual(client, expected, "client size")
        self.x.activate(window)
        self.x.click(window, (int((ENTRY.left + ENTRY.width // 2) * scale.factor),
                              int((ENTRY.top + 10) * scale.factor)))
        self.x.press("ctrl+a")
        self.x.type("1")
        self.x.press("Tab")
        picture = wait_until(lambda: self.settled_picture(window, client, scale.factor),
                             f"1 \u00c5 calculated at {scale.name}")
        return {name: self.ink_in_layout_pixels(picture, rect, scale.factor)
                for name, rect in TEXTS.items()}

    def client_size(self, window):
        client = self.x.client_rect(window)
        return client.width, client.height

    def settled_picture(self, window, size, factor):
        """The client area once the result is wider than "0" and still."""
        whole = Rect(0, 0, *size)
        first = self.x.pixels(window, whole)
        picture = Picture(first, *size)
        result = self.ink_in_layout_pixels(picture, RESULT_FREE, factor)
        if not result or result[2] - result[0] < 20 or self.x.pixels(window, whole) != first:
            return None
        return picture

    @staticmethod
    def ink_in_layout_pixels(picture, rect, factor):
        box = picture.ink(int(rect.left * factor), int(rect.top * factor),
                          int(rect.width * factor), int(rect.height * factor))
        if box is None:
            return None
        return (box.left / factor, box.top / factor, (box.right + 1) / factor,
                (box.bottom + 1) / factor)


class StartUpFailure(OnDisplay):
    """A form class without its layout: the error box, then exit code 217
    however the box is dismissed."""

    def test_error_box_ends_the_program_with_217(self):
        title = os.path.basename(PROGRAM_WITHOUT_FORMULAE_LAYOUT)
        for answer, key in (("OK", "Return"), ("Cancel", "Escape"), ("closing it", "alt+F4")):
            with self.subTest(answer):
                program = self.start(PROGRAM_WITHOUT_FORMULAE_LAYOUT)
                box = self.x.wait_for_window(title)
                self.assertEqual(self.x.windows(CALCULATOR.title), [], "the calculator showed")
                wait_until(lambda: self.x.active_window() == box, "the error box to be active")
                self.x.press(key)
                self.assertExits(program, 217)


class SessionKeyboard(OnDisplay):
    """The keys of a test reach a keyboard whose map is settled: at a change
    of map the window manager lets go of its bindings and takes them anew,
    and a key sent meanwhile (Alt+F4) goes past it to the program."""

    def test_first_key_brings_no_new_keymap(self):
        with KeymapWatch(self.x.display) as watch:
            self.x.press("shift")
            # Polled a while: the change would come as the server takes the key.
            self.assertEqual(last_value(watch.changes, 1, SETTLE_SECONDS), 0,
                             "keymap changes heard")


class QtOptions(OnDisplay):
    """Qt's own options and the choice of X11 reach the display that is
    meant."""

    def test_window_opens_on_the_x_display(self):
        cases = (
            ("-display in place of DISPLAY", ["-display", self.x.display], {"DISPLAY": None}),
            # Where Qt's Wayland platform is installed, it would otherwise be
            # Qt's own choice here.
            ("a Wayland session beside DISPLAY", [],
             {"WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"}),
        )
        for case, arguments, setting in cases:
            with self.subTest(case):
                program = self.start(PROGRAM, arguments, setting)
                window = self.x.wait_for_window(CALCULATOR.title)
                self.x.activate(window)
                self.x.press("alt+F4")
                self.assertExits(program, 0)


class NoDisplay(unittest.TestCase):
    """Where no X display can be opened, one clear line that names what is
    needed and a non-zero exit; never a crash or a core dump."""

    def test_says_so_in_one_line_and_fails(self):
        with tempfile.TemporaryDirectory(prefix="pyrolune-e2e-") as home:
            env = private_environment(home)
            for case, setting in (("no display at all", {}),
                                  ("no X server on DISPLAY", {"DISPLAY": unused_x_display()}),
                                  ("a Wayland session without DISPLAY",
                                   {"WAYLAND_DISPLAY": "pyrolune-e2e-no-compositor",
                                    "XDG_SESSION_TYPE": "wayland"})):
                with self.subTest(case):
                    run = subprocess.run([PROGRAM], env=dict(env, **setting), capture_output=True,
                                         text=True, timeout=STARTUP_SECONDS)
                    # A negative code is a signal: an abort or a crash.
                    self.assertGreater(run.returncode, 0, run.stderr)
                    self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                    self.assertIn("needs an X11 display", run.stderr)
                    self.assertIn("XWayland", run.stderr)


@dataclass(frozen=True)
class Invocation:
    arguments: tuple
    exit_code: int
    stdout: str  # a text the standard output must hold; "" for none at all
    stderr: str  # a text the one line on stderr must hold; "" for none at all


INVOCATIONS = (
    Invocation(("--help",), 0, "Usage: pyrolune [QT-OPTION]...", ""),
    Invocation(("-h",), 0, "pyrolune(1)", ""),
    Invocation(("--version",), 0, f"pyrolune {VERSION}\n", ""),
    Invocation(("-sync", "--version"), 0, f"pyrolune {VERSION}\n", ""),
    Invocation(("--frobnicate",), 2, "", "unknown option '--frobnicate'"),
    Invocation(("-display", ":0", "-geometry"), 2, "", "option '-geometry' needs a value"),
    Invocation(("5000",), 2, "", "unexpected argument '5000'"),
)


class CommandLine(unittest.TestCase):
    """Help, the version and refusals come at once, without a display."""

    def test_answers_without_a_display(self):
        with tempfile.TemporaryDirectory(prefix="pyrolune-e2e-") as home:
            env = private_environment(home)
            for case in INVOCATIONS:
                with self.subTest(" ".join(case.arguments)):
                    run = subprocess.run([PROGRAM, *case.arguments], env=env, capture_output=True,
                                         text=True, timeout=STARTUP_SECONDS)
                    self.assertEqual(run.returncode, case.exit_code, run.stderr)
                    self.assertOutput(run.stdout, case.stdout, whole=case.stdout.endswith("\n"))
                    self.assertOutput(run.stderr, case.stderr)
                    if case.stderr:
                        self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)

    def assertOutput(self, output, expected, whole=False):
        if not expected or whole:
            self.assertEqual(output, expected)
        else:
            self.assertIn(expected, output)


def unused_x_display():
    number = next(n for n in range(4000, 5000)
                  if not os.path.exists(f"/tmp/.X11-unix/X{n}")
                  and not os.path.exists(f"/tmp/.X{n}-lock"))
    return f":{number}"


if __name__ == "__main__":
    unittest.main()
