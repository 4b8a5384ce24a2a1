"""The real program under random user input for a bounded time: started on a
private X display with a window manager and a session bus (tests/linux and
tests/a11y), typed and clicked at through XTest, read through AT-SPI and X,
and checked at intervals and at the end: it still runs and answers, the
error box never came, every message box said what the entry deserved, the
window is consistent, and closing it exits with code 0 and no leak.

From the environment: PYROLUNE_PROGRAM, the program; PYROLUNE_RANDOM_SECONDS,
how long to send input (60 when unset); PYROLUNE_RANDOM_SEED, the seed of a
run to replay (a new one, printed, when unset)."""

import os
import random
import sys
import unittest

from at_spi import accessible_session, missing_session_tools, wait_for_application
from calculator import Calculator
from checkpoint import Checkpoint
from driver import RESPONSE_SECONDS, Driver
from journal import Journal, RunFailure
from oracle import thousands_separator
from random_run import seed_of_this_run, send_random_input
from x_client import XClient

from gi.repository import Atspi

PROGRAM = os.environ.get("PYROLUNE_PROGRAM", "")
SECONDS = float(os.environ.get("PYROLUNE_RANDOM_SECONDS") or 60)


def setUpModule():
    missing = missing_session_tools()
    if missing:
        raise RuntimeError("this test needs " + ", ".join(missing))
    if not os.access(PROGRAM, os.X_OK):
        raise RuntimeError(f"no program at '{PROGRAM}'")


class RandomInput(unittest.TestCase):

    def test_random_input_breaks_nothing(self):
        seed = seed_of_this_run(SECONDS)
        # A call the program does not answer in time is a freeze, not a wait.
        Atspi.set_timeout(RESPONSE_SECONDS * 1000, -1)
        with accessible_session() as x, XClient(x.display) as client:
            program = x.start(PROGRAM)
            self.addCleanup(program.stop)
            window = x.wait_for_window("Pyrolune")
            calculator = Calculator(wait_for_application(x, window))
            journal = Journal(seed, program)
            driver = Driver(x, client, calculator, window, journal, random.Random(seed))
            checkpoint = Checkpoint(driver, thousands_separator(x.env["LC_ALL"]))
            try:
                send_random_input(driver, checkpoint, SECONDS)
                close_calculator(driver, program)
            except RunFailure:
                raise
            except Exception as error:  # an AT-SPI call timed out, a tool failed
                journal.fail(f"{type(error).__name__}: {error}")
            print(journal.summary(), file=sys.stderr, flush=True)


def close_calculator(driver, program):
    """As a user closes it; the program must then end on its own, cleanly."""
    driver.activate(driver.window, "calculator")
    driver.wait(lambda: driver.active_window_title() == "Pyrolune", "the calculator to be active")
    driver.press("alt+F4")
    code = program.exit_code()
    driver.journal.check(code == 0, f"the program exited with code {code}")
    driver.journal.check("Sanitizer" not in program.output(), "a sanitizer reported a fault")


if __name__ == "__main__":
    unittest.main()
