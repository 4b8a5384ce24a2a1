"""The real program under each window manager that users of Debian have: one
short scenario, one row per window manager. Each runs on a private X display
with a session bus (KWin's shortcuts and Xfwm4's settings live on it).

The program comes from the environment: PYROLUNE_PROGRAM."""

import glob
import os
import shutil
import unittest

from program_test import (APPLICATION_TITLE, CALCULATOR, ENTRY, FORMULAE, FORMULAE_BUTTON,
                          PROGRAM, RESULT, SETTLE_SECONDS, STAY_ON_TOP_BOX, Looks)
from x_session import (OPENBOX, SessionService, WindowManager, XSession, last_value,
                       missing_tools, wait_until)

# KWin draws no frame without its Breeze decoration (kwin-style-breeze), and
# takes its shortcuts (Alt+F4) from the global shortcut daemon: KWin 6's
# (Debian 13) is started by the session, KWin 5's by the bus on demand.
KGLOBALACCELD = tuple(SessionService((path,), "org.kde.kglobalaccel")
                      for path in glob.glob("/usr/lib/*/libexec/kglobalacceld"))
WINDOW_MANAGERS = (
    OPENBOX,
    WindowManager("xfwm4", ("xfwm4",)),
    WindowManager("fluxbox", ("fluxbox",)),
    WindowManager("icewm", ("icewm",)),
    WindowManager("metacity", ("metacity",)),
    WindowManager("kwin_x11", ("kwin_x11",), KGLOBALACCELD),
)

ABOVE = "_NET_WM_STATE_ABOVE"
# What a pager or wmctrl asks of a window, and the states that would show it
# taken.
SIZE_REQUESTS = (
    ("maximise", "add,maximized_vert,maximized_horz",
     {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}),
    ("full screen", "add,fullscreen", {"_NET_WM_STATE_FULLSCREEN"}),
)


def setUpModule():
    missing = missing_tools() + [tool for tool in ("wmctrl", "dbus-daemon", "dbus-send")
                                 + tuple(manager.command[0] for manager in WINDOW_MANAGERS)
                                 if shutil.which(tool) is None]
    if missing:
        raise RuntimeError("these tests need " + ", ".join(missing))
    if not os.access(PROGRAM, os.X_OK):
        raise RuntimeError(f"no program at '{PROGRAM}'")


class WindowManagers(unittest.TestCase):

    def test_scenario_under_each(self):
        for manager in WINDOW_MANAGERS:
            with self.subTest(manager.name), XSession(window_manager=manager,
                                                       session_bus=True) as x:
                Scenario(self, x).run()


class Scenario:
    """First display, a calculation, Stay on top on and off, the formulae
    window shown, closed, shown again, minimised by the window manager and
    shown again by the button, the calculator maximised and made full-screen,
    and Alt+F4."""

    def __init__(self, test, x):
        self.test = test
        self.x = x

    def run(self):
        program = self.x.start(PROGRAM)
        try:
            self.main = self.x.wait_for_window(CALCULATOR.title)
            self.assertPlaced(self.main, CALCULATOR, "at first display")
            self.calculate()
            self.stay_on_top()
            formulae = self.show_close_and_show_formulae()
            self.minimise_and_show(formulae)
            self.minimise_message_box()
            self.ask_for_other_sizes()
            self.x.activate(self.main)
            self.x.press("alt+F4")
            self.test.assertEqual(program.exit_code(), 0, program.output())
        finally:
            program.stop()

    def calculate(self):
        looks = Looks(self.x, self.main)
        looks.learn(RESULT, "0")
        self.x.activate(self.main)
        self.x.click(self.main, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
        self.x.press("ctrl+a")
        self.x.type("5000")
        self.x.press("Tab")
        looks.learn(RESULT, "5796")

    def stay_on_top(self):
        for ticked in (True, False):
            self.x.activate(self.main)
            self.x.click(self.main, STAY_ON_TOP_BOX)
            wait_until(lambda: (ABOVE in self.x.atoms(self.main, "_NET_WM_STATE")) == ticked,
                       f"{ABOVE} {'set' if ticked else 'cleared'}")
            self.test.assertEqual(self.x.windows(CALCULATOR.title), [self.main])
            self.assertPlaced(self.main, CALCULATOR,
                              f"after Stay on top {'on' if ticked else 'off'}")

    def show_formulae(self):
        self.x.activate(self.main)
        self.x.click(self.main, FORMULAE_BUTTON)
        formulae = self.x.wait_for_window(FORMULAE.title)
        self.assertPlaced(formulae, FORMULAE, "shown")
        return formulae

    def show_close_and_show_formulae(self):
        formulae = self.show_formulae()
        self.x.activate(formulae)
        self.x.press("alt+F4")
        wait_until(lambda: not self.x.viewable(formulae), "the formulae window to hide")
        self.test.assertTrue(self.x.viewable(self.main))
        self.test.assertEqual(self.show_formulae(), formulae)
        return formulae

    def minimise_and_show(self, formulae):
        # A window manager that honours the frame's hints refuses it (IceWM).
        self.x.x("xdotool", "windowminimize", str(formulae))
        last_value(lambda: self.x.viewable(formulae), False, SETTLE_SECONDS)
        self.test.assertEqual(self.show_formulae(), formulae)

    def minimise_message_box(self):
        self.x.activate(self.main)
        self.x.click(self.main, (ENTRY.left + ENTRY.width // 2, ENTRY.top + 10))
        self.x.press("ctrl+a")
        self.x.type("-5")
        self.x.press("Tab")
        box = self.x.wait_for_window(APPLICATION_TITLE)
        self.x.x("xdotool", "windowminimize", str(box))
        last_value(lambda: self.x.viewable(box), False, SETTLE_SECONDS)
        wait_until(lambda: self.x.viewable(box) and self.x.viewable(self.main),
                   "the message box and the calculator on the screen")
        self.x.activate(box)
        self.x.press("Return")
        wait_until(lambda: not self.x.windows(APPLICATION_TITLE), "the message box to close")

    def ask_for_other_sizes(self):
        for name, request, states in SIZE_REQUESTS:
            self.x.x("wmctrl", "-i", "-r", str(self.main), "-b", request)
            # Time for the window manager to take the request, if it does.
            last_value(lambda: bool(states & self.x.atoms(self.main, "_NET_WM_STATE")), True,
                       SETTLE_SECONDS)
            self.assertPlaced(self.main, CALCULATOR, f"after a request to {name}")
            self.test.assertEqual(states & self.x.atoms(self.main, "_NET_WM_STATE"), set(),
                                  f"after a request to {name}")

    def assertPlaced(self, window, designed, when):
        expected = (designed.frame_origin, designed.client_size)
        placed = last_value(
            lambda: self.x.viewable(window) and self.x.frame_origin_and_client_size(window),
            expected)
        self.test.assertEqual(placed, expected,
                              f"{designed.title} {when}: frame origin, client size")


if __name__ == "__main__":
    unittest.main()
