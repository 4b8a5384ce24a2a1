"""The running program as AT-SPI shows it: its two windows, their controls
and where they lie on the screen, what the calculator window tells, and the
boxes it opens."""

import pyatspi
from gi.repository import Atspi

from at_spi import (ENTRY_ROLES, GROUP_ROLES, children, descendants, find, has_state, text_of,
                    top_level)
from oracle import SCALES, UNITS
from screen import DEGREES_IN_CLIENT_AREA, Area, Reading

# What the targets call each kind of control, by its role constant: the
# role's name text differs between at-spi2-core releases ("push button",
# then "button"), and the entry's role between Qt releases.
KIND_OF_ROLE = {
    pyatspi.ROLE_PUSH_BUTTON: "button",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_LABEL: "label",
    **{role: "entry" for role in ENTRY_ROLES},
}
# The bevel panel has no name; Qt 6.4 tells it as a frame, Qt 6.8 as a panel,
# the role of the named groups.
PANEL_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_PANEL}


def area_of(accessible):
    extents = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
    return Area(extents.x, extents.y, extents.width, extents.height)


class Box:
    """A modal box of the program: the message box, or the error box."""

    def __init__(self, accessible):
        self.accessible = accessible
        labels = [child.name for child in descendants(accessible)
                  if child.getRole() == pyatspi.ROLE_LABEL and child.name]
        self.text = labels[0] if len(labels) == 1 else labels
        self._buttons = {child.name: child for child in descendants(accessible)
                         if child.getRole() == pyatspi.ROLE_PUSH_BUTTON}

    @property
    def caption(self):
        return self.accessible.name

    @property
    def buttons(self):
        return sorted(self._buttons)

    def is_error_box(self):
        return "Cancel" in self._buttons

    def active(self):
        return has_state(self.accessible, pyatspi.STATE_ACTIVE)

    def button_area(self, name):
        return area_of(self._buttons[name])


class Calculator:
    """Both windows of one program, found once on the AT-SPI bus."""

    def __init__(self, application):
        self.application = application
        self.window = top_level(application, "Pyrolune")
        self._formulae = None
        self.entry = find(self.window, ENTRY_ROLES, "Peak wavelength")
        self.result = next(label for label in descendants(self.window)
                           if label.getRole() == pyatspi.ROLE_LABEL
                           and label.name == "Temperature" and label.description)
        self.degrees = find(self.window, {pyatspi.ROLE_LABEL}, "degrees")
        self.stay_on_top = find(self.window, {pyatspi.ROLE_CHECK_BOX}, "Stay on top")
        self.scales = children(find(self.window, GROUP_ROLES, "Temperature scale"))
        self.units = children(find(self.window, GROUP_ROLES, "Wavelength unit"))
        assert [item.name for item in self.scales] == list(SCALES)
        assert [item.name for item in self.units] == list(UNITS)
        self.targets = self._calculator_targets()

    @property
    def formulae(self):
        """The formulae window, or None before its first show, which brings
        its account onto the bus."""
        if self._formulae is None:
            self._formulae = next((window for window in children(self.application)
                                   if window.name == "Formulae"), None)
        return self._formulae

    def _calculator_targets(self):
        """Every control of the calculator window and where it lies; the
        window does not move, so once is enough."""
        targets = {}
        for control in children(self.window):
            if not has_state(control, pyatspi.STATE_SHOWING):
                continue
            role = control.getRole()
            if control == self.result:
                name = "result"
            elif role in PANEL_ROLES and not control.name:
                name = "panel"
            elif role in GROUP_ROLES:
                continue
            else:
                name = f"{KIND_OF_ROLE[role]} {control.name}"
            targets[name] = area_of(control)
        for item in self.scales + self.units:
            targets[item.name] = area_of(item)
        client = area_of(self.window)
        left, top, width, height = DEGREES_IN_CLIENT_AREA
        targets["label degrees"] = Area(client.left + left, client.top + top, width, height)
        return targets

    def formulae_targets(self):
        """The formulae window's places; only while it is shown."""
        memos = [memo for memo in children(self.formulae) if memo.getRole() == pyatspi.ROLE_TEXT]
        targets = {f"memo {number}": area_of(memo) for number, memo in enumerate(memos, 1)}
        targets["formulae window"] = area_of(self.formulae)
        return targets

    def formulae_shown(self):
        return self.formulae is not None and has_state(self.formulae, pyatspi.STATE_SHOWING)

    def formulae_active(self):
        return self.formulae is not None and has_state(self.formulae, pyatspi.STATE_ACTIVE)

    def entry_focused(self):
        return has_state(self.entry, pyatspi.STATE_FOCUSED)

    def boxes(self):
        """The program's top-level windows other than its two forms."""
        return [Box(window) for window in children(self.application)
                if window not in (self.window, self.formulae)]

    def box_open(self, box):
        return box.accessible in self.application

    def entry_text(self):
        return text_of(self.entry)

    def read(self):
        return Reading(entry=text_of(self.entry), result=self.result.description,
                       degrees_shown=has_state(self.degrees, pyatspi.STATE_VISIBLE),
                       scale=_checked(self.scales), unit=_checked(self.units),
                       stay_on_top=has_state(self.stay_on_top, pyatspi.STATE_CHECKED))

    def set_entry_text(self, text):
        """As a screen reader edits: the one way to put a tab into the entry,
        whose Tab key moves the focus."""
        Atspi.EditableText.set_text_contents(self.entry, text)


def _checked(items):
    checked = [index for index, item in enumerate(items) if has_state(item, pyatspi.STATE_CHECKED)]
    return checked[0] if len(checked) == 1 else None

