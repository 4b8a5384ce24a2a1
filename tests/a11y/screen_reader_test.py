"""The real program as a screen reader meets it: started on a private X
display with a session bus of its own, found and read through AT-SPI (the
AT-SPI bus comes from at-spi2-core's service on that session bus, the reading
from Debian's pyatspi), typed into with the keyboard through X.

The program comes from the environment: PYROLUNE_PROGRAM."""

import os
import unittest
from dataclasses import dataclass

from at_spi import (ENTRY_ROLES, GROUP_ROLES, Events, accessible_session, children, descendants,
                    find, has_state, missing_session_tools, only, text_of, top_level,
                    wait_for_application)
from x_session import last_value, wait_until

import pyatspi
from gi.repository import Atspi

PROGRAM = os.environ.get("PYROLUNE_PROGRAM", "")
# Captions the message boxes: the executable's name without directory.
APPLICATION_TITLE = "pyrolune"
# Long enough for a box that should not come to show.
SETTLE_SECONDS = 2
TEXT_INSERTED = "object:text-changed:insert"
DESCRIPTION_CHANGED = "object:property-change:accessible-description"


def setUpModule():
    missing = missing_session_tools()
    if missing:
        raise RuntimeError("these tests need " + ", ".join(missing))
    if not os.access(PROGRAM, os.X_OK):
        raise RuntimeError(f"no program at '{PROGRAM}'")


class OnTheBus(unittest.TestCase):
    """An X session and a session bus per class, one program started afresh
    per test and found on the AT-SPI bus; it must leave with exit code 0 when
    its window is closed, so that LSan judges the bridge's work too.

    libatspi keeps the first bus it finds for the life of the process: one
    such class per run."""

    @classmethod
    def setUpClass(cls):
        cls.x = cls.enterClassContext(accessible_session())

    def setUp(self):
        self.program = self.x.start(PROGRAM)
        self.addCleanup(self.program.stop)
        self.window = self.x.wait_for_window("Pyrolune")
        application = wait_for_application(self.x, self.window)
        self.application = application
        self.calculator = top_level(application, "Pyrolune")
        self.addCleanup(self.close)

    def open_formulae(self):
        """The formulae window, opened as a screen reader would: its native
        window, and so its account on the bus, comes with its first show."""
        self.press_action(find(self.calculator, {pyatspi.ROLE_PUSH_BUTTON}, "Formulae"))
        return top_level(self.application, "Formulae")

    def close(self):
        self.x.activate(self.window)
        self.x.press("alt+F4")
        self.assertEqual(self.program.exit_code(), 0, self.program.output())

    def focus(self, control):
        """As a screen reader moves the focus: X's keyboard then goes there."""
        self.x.activate(self.window)
        Atspi.Component.grab_focus(control)
        wait_until(lambda: has_state(control, pyatspi.STATE_FOCUSED),
                   f'the focus on "{control.name}"')


@dataclass(frozen=True)
class Control:
    roles: set
    name: str


CALCULATOR_CONTROLS = (
    Control(ENTRY_ROLES, "Peak wavelength"),
    Control({pyatspi.ROLE_PUSH_BUTTON}, "Calculate"),
    Control({pyatspi.ROLE_PUSH_BUTTON}, "Formulae"),
    Control({pyatspi.ROLE_CHECK_BOX}, "Stay on top"),
)

# Each group's items in order, and the one selected at start.
GROUPS = {
    "Temperature scale": (("Kelvin", "Celsius", "Farenheight"), "Kelvin"),
    "Wavelength unit": (("Angstroms", "Nanometers"), "Angstroms"),
}


@dataclass(frozen=True)
class Memo:
    name: str  # the caption of its formula
    text: str
    editable: bool


FORMULAE_MEMOS = (
    Memo("Calculation of temperature (in Kelvin)",
         "                                                            28,980,000\n"
         "Temperature (in Kelvin) = ---------------------------------\n"
         "                                             Peak wavelength (in Angstroms)", False),
    Memo("Conversion from Kelvin to Celsius",
         "Temperature (in Celsius) = Temperature (in Kelvin)  - 273.15", False),
    Memo("Conversion from Kelvin to Farenheight",
         "Temperature (in Farenheight) = Temperature (in Kelvin)  x  9/5 - 459.67", False),
    Memo("Conversion from Nanometers to Angstroms", "1 Nanometer = 10 Angstroms", True),
)


@dataclass(frozen=True)
class Calculation:
    wavelength: str
    # Typed on the keyboard, or set as a screen reader's edit (EditableText).
    set_by_screen_reader: bool
    temperature: str


# Kelvin from Angstroms; the locale is pinned, so no thousands separator.
CALCULATIONS = (
    Calculation("5000", False, "5796"),
    Calculation("2898", True, "10000"),
    Calculation("0", False, "0"),
)


class ScreenReader(OnTheBus):

    def result(self):
        """The label named "Temperature" that tells a value; the caption
        beside it bears the same name and tells none."""
        return only([label for label in descendants(self.calculator)
                     if label.getRole() == pyatspi.ROLE_LABEL and label.name == "Temperature"
                     and label.description],
                    'labels named "Temperature" with a value')

    def test_controls_tell_their_role_and_name(self):
        for control in CALCULATOR_CONTROLS:
            with self.subTest(control.name):
                find(self.calculator, control.roles, control.name)
        with self.subTest("result"):
            self.assertEqual(self.result().description, "0")

    def test_groups_tell_their_items_and_which_is_selected(self):
        for name, (items, selected) in GROUPS.items():
            with self.subTest(name):
                group = find(self.calculator, GROUP_ROLES, name)
                radios = children(group)
                self.assertEqual([(radio.getRole(), radio.name) for radio in radios],
                                 [(pyatspi.ROLE_RADIO_BUTTON, item) for item in items])
                self.assertEqual([radio.name for radio in radios
                                  if has_state(radio, pyatspi.STATE_CHECKED)], [selected])

    def test_selection_by_keyboard_moves_the_check(self):
        group = find(self.calculator, GROUP_ROLES, "Wavelength unit")
        angstroms, nanometres = children(group)
        self.focus(angstroms)
        self.x.press("Down")
        checked = last_value(lambda: [has_state(radio, pyatspi.STATE_CHECKED)
                                      for radio in (angstroms, nanometres)], [False, True])
        self.assertEqual(checked, [False, True])

    def test_result_tells_the_temperature_after_leaving_the_entry(self):
        entry = find(self.calculator, ENTRY_ROLES, "Peak wavelength")
        result = self.result()
        for calculation in CALCULATIONS:
            with self.subTest(calculation):
                self.focus(entry)
                if calculation.set_by_screen_reader:
                    Atspi.EditableText.set_text_contents(entry, calculation.wavelength)
                else:
                    self.x.press("ctrl+a")
                    self.x.type(calculation.wavelength)
                self.x.press("Tab")
                wait_until(lambda: not has_state(entry, pyatspi.STATE_FOCUSED),
                           "the focus to leave the entry")
                self.assertEqual(text_of(entry), calculation.wavelength)
                self.assertEqual(last_value(lambda: result.description, calculation.temperature),
                                 calculation.temperature)

    def press_action(self, control):
        """A screen reader's press: the control's AT-SPI action "Press"."""
        names = [Atspi.Action.get_action_name(control, index).lower()
                 for index in range(Atspi.Action.get_n_actions(control))]
        self.assertIn("press", names)
        return Atspi.Action.do_action(control, names.index("press"))

    def test_press_behind_a_message_box_is_not_taken(self):
        entry = find(self.calculator, ENTRY_ROLES, "Peak wavelength")
        calculate = find(self.calculator, {pyatspi.ROLE_PUSH_BUTTON}, "Calculate")
        self.focus(entry)
        self.x.press("ctrl+a")
        self.x.type("-5")
        self.x.press("Tab")
        box = self.x.wait_for_window(APPLICATION_TITLE)
        wait_until(lambda: self.x.active_window() == box, "the message box to be active")
        # Taken, it would calculate again and open a second box over the first.
        self.press_action(calculate)
        self.assertEqual(last_value(lambda: len(self.x.windows(APPLICATION_TITLE)), 2,
                                    SETTLE_SECONDS), 1, "boxes up after the press")
        self.x.press("Return")
        self.assertEqual(last_value(lambda: len(self.x.windows(APPLICATION_TITLE)), 1,
                                    SETTLE_SECONDS), 0, "boxes up after answering the box")
        self.assertEqual(text_of(entry), "-5")
        self.assertEqual(self.result().description, "0")

    def test_formulae_memos_read_their_texts(self):
        memos = [memo for memo in children(self.open_formulae()) if memo.getRole() == pyatspi.ROLE_TEXT]
        self.assertEqual([Memo(memo.name, text_of(memo), has_state(memo, pyatspi.STATE_EDITABLE))
                          for memo in memos], list(FORMULAE_MEMOS))

    def test_windows_are_frames_and_the_message_box_a_modal_alert(self):
        for window in (self.calculator, self.open_formulae()):
            with self.subTest(window.name):
                self.assertEqual(window.getRole(), pyatspi.ROLE_FRAME)
        with self.subTest("message box"):
            entry = find(self.calculator, ENTRY_ROLES, "Peak wavelength")
            self.focus(entry)
            self.x.press("ctrl+a")
            self.x.type("-5")
            self.x.press("Tab")
            box = top_level(self.application, "pyrolune")
            self.assertEqual(box.getRole(), pyatspi.ROLE_ALERT)
            self.assertTrue(has_state(box, pyatspi.STATE_MODAL), "the message box is not modal")
            wait_until(lambda: self.x.active_window() in self.x.windows("pyrolune"),
                       "the message box to be active")
            self.x.press("Return")
            wait_until(lambda: not self.x.windows("pyrolune"), "the message box to close")

    def test_result_tells_its_change_where_the_focus_is_not(self):
        """What a screen reader hears of a new result while the focus moves on
        to Calculate: the label's new text, and its new description."""
        result = self.result()
        events = Events(TEXT_INSERTED, DESCRIPTION_CHANGED)
        self.addCleanup(events.close)
        self.focus(find(self.calculator, ENTRY_ROLES, "Peak wavelength"))
        self.x.press("ctrl+a")
        self.x.type("5000")
        self.x.press("Tab")
        events.wait_for(lambda kind, source, data: (kind, source, data) ==
                        (TEXT_INSERTED, result, "5796"), 'the result\'s text "5796" inserted')
        events.wait_for(lambda kind, source, _: (kind, source) == (DESCRIPTION_CHANGED, result),
                        "the result's description changed")
        self.assertEqual((text_of(result), result.description), ("5796", "5796"))
        self.assertFalse(has_state(result, pyatspi.STATE_FOCUSED))
        # Where the text lies, by which a screen reader's review of the
        # window finds and reads it: inside the label, flush right.
        label = Atspi.Component.get_extents(result, Atspi.CoordType.SCREEN)
        text = Atspi.Text.get_range_extents(result, 0, 4, Atspi.CoordType.SCREEN)
        self.assertTrue(text.width > 0 and label.x <= text.x
                        and text.x + text.width == label.x + label.width
                        and label.y <= text.y <= label.y + label.height,
                        f"text at {text.x}, {text.y}, {text.width} wide in a label at "
                        f"{label.x}, {label.y}, {label.width} x {label.height}")


if __name__ == "__main__":
    unittest.main()
