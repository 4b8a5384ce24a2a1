"""The result in the desktop's themes, end to end: the real program on a
private X display, themed the way a GNOME user's programs are (Qt's GTK
platform theme, the GTK theme named by GTK_THEME or by the desktop's
XSETTINGS, which xsettingsd serves here as GNOME's settings daemon does),
and judged by the pixels X shows. Wherever the face is light the result
keeps its designed blue; wherever it is not, the result's ink has at least
4.5:1 against the face, also after the theme changes while it runs.

The programs come from the environment, as for program_test.py."""

import os
import signal
import unittest
from dataclasses import dataclass

from contrast import LEAST_TEXT_CONTRAST, contrast, describe, face_and_ink, relative_luminance
from ink import Picture
from program_test import PROGRAM, OnDisplay, setUpModule  # noqa: F401 (unittest calls it)
from x_session import STARTUP_SECONDS, Rect, spawn, stop, wait_until

# The part of the result's box that RadioGroup1, above it, leaves free
# (ui/Unit1.layout), and where the entry takes a click.
RESULT_FREE = Rect(199, 96, 64, 21)
ENTRY_MIDDLE = (245, 33)
DESIGNED_BLUE = (0, 0, 255)


@dataclass(frozen=True)
class ResultColours:
    face: tuple
    ink: tuple

    @classmethod
    def of(cls, rgb):
        picture = Picture(rgb, RESULT_FREE.width, RESULT_FREE.height)
        return cls(*face_and_ink(picture.pixel(x, y) for y in range(picture.height)
                                 for x in range(picture.width)))

    @property
    def light_face(self):
        return relative_luminance(self.face) > 0.5

    def describe(self):
        return describe(self.face, self.ink)


@dataclass(frozen=True)
class Theme:
    name: str
    environment: dict
    light: bool  # the face the theme gives


GTK = {"QT_QPA_PLATFORMTHEME": "gtk3"}
THEMES = (
    Theme("no platform theme", {}, light=True),
    Theme("GTK theme Adwaita", dict(GTK, GTK_THEME="Adwaita"), light=True),
    Theme("GTK theme Adwaita dark", dict(GTK, GTK_THEME="Adwaita:dark"), light=False),
)


class Themes(OnDisplay):

    def test_result_is_readable_on_the_face_of_every_theme(self):
        for theme in THEMES:
            with self.subTest(theme.name):
                colours = self.result_colours_after_a_calculation(theme)
                self.assertEqual(colours.light_face, theme.light,
                                 f"the theme did not reach the program: {colours.describe()}")
                if theme.light:
                    self.assertEqual(colours.ink, DESIGNED_BLUE,
                                     f"not the designed blue: {colours.describe()}")
                self.assertGreaterEqual(contrast(colours.ink, colours.face), LEAST_TEXT_CONTRAST,
                                        colours.describe())

    def result_colours_after_a_calculation(self, theme):
        program = self.start(PROGRAM, extra_env=theme.environment)
        colours = calculate(self.x, theme.name)
        program.stop()
        return colours


def calculate(x, theme_name):
    """Enters 5000 and returns the result's colours once "5796" (the test's
    locale groups nothing), wider than "0", shows."""
    window = x.wait_for_window("Pyrolune")
    x.activate(window)
    x.click(window, ENTRY_MIDDLE)
    x.press("ctrl+a")
    x.type("5000")
    x.press("Tab")
    return wait_until(lambda: settled_result(x, window, lambda _: True),
                      f"a wide result in {theme_name}")


def settled_result(x, window, wanted):
    """The result's colours where they are `wanted` and the picture holds
    still."""
    first = x.pixels(window, RESULT_FREE)
    colours = ResultColours.of(first)
    picture = Picture(first, RESULT_FREE.width, RESULT_FREE.height)
    ink = picture.ink(is_ink=lambda pixel: pixel == colours.ink)
    # Until the text is drawn, the face is all there is.
    if (colours.ink == colours.face or ink.width < RESULT_FREE.width // 2
            or not wanted(colours)):
        return None
    return colours if x.pixels(window, RESULT_FREE) == first else None


class ThemeChange(OnDisplay):
    """The desktop's theme changes while the program runs, as when a GNOME
    user switches to the dark style: Qt's GTK platform theme hears it from
    XSETTINGS and the result follows at once."""

    def setUp(self):
        home = self.x.env["HOME"]
        self.settings = os.path.join(home, "xsettingsd.conf")
        self.name_theme("Adwaita")
        log_path = os.path.join(home, "xsettingsd.log")
        with open(log_path, "wb") as log:
            daemon = spawn(["xsettingsd", "--config", self.settings], self.x.env, output=log)
        self.addCleanup(stop, daemon)
        self.announce = lambda: daemon.send_signal(signal.SIGHUP)

        def serving():
            with open(log_path, encoding="utf-8", errors="replace") as log:
                return "Took ownership of selection" in log.read()

        wait_until(serving, "xsettingsd to serve the display", STARTUP_SECONDS)

    def name_theme(self, name):
        with open(self.settings, "w", encoding="utf-8") as settings:
            settings.write(f'Net/ThemeName "{name}"\n')

    def test_result_follows_the_change_to_the_dark_style_at_once(self):
        self.start(PROGRAM, extra_env=GTK)
        light = calculate(self.x, "Adwaita")
        self.assertEqual(light.ink, DESIGNED_BLUE, light.describe())
        self.name_theme("Adwaita-dark")
        self.announce()
        window = self.x.wait_for_window("Pyrolune")
        dark = wait_until(
            lambda: settled_result(self.x, window, lambda colours: not colours.light_face),
            "the dark face")
        self.assertGreaterEqual(contrast(dark.ink, dark.face), LEAST_TEXT_CONTRAST,
                                dark.describe())


if __name__ == "__main__":
    unittest.main()
