"""The X session of tests/linux with a session bus of its own, and the program
found and read there through AT-SPI, as a screen reader finds and reads it
(the AT-SPI bus comes from at-spi2-core's service on that session bus, the
reading from Debian's pyatspi).

libatspi keeps the first bus it finds for the life of the process: one such
session per driver process."""

import contextlib
import os
import shutil

from x_session import STARTUP_SECONDS, XSession, missing_tools, wait_until

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as error:
    raise SystemExit("these tests need Debian's python3-pyatspi") from error

AT_SPI_BUS_SERVICE = "/usr/share/dbus-1/services/org.a11y.Bus.service"

# Qt 6.4 calls a one-line entry "text"; later versions call it "entry".
ENTRY_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
# Qt's group is AT-SPI's panel.
GROUP_ROLES = {pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING}


def missing_session_tools():
    missing = missing_tools() + [tool for tool in ("dbus-daemon",) if shutil.which(tool) is None]
    if not os.path.exists(AT_SPI_BUS_SERVICE):
        missing.append("at-spi2-core")
    return missing


@contextlib.contextmanager
def accessible_session():
    """An XSession whose programs start with Qt's AT-SPI bridge on, on a
    session bus that this process reads too (the AT-SPI bus starts on
    demand from it)."""
    with XSession(session_bus=True) as x:
        x.env = dict(x.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # libatspi finds its bus through this process's own environment: the
        # developer's desktop and its AT-SPI bus must stay out of it.
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.update(DISPLAY=x.display,
                          DBUS_SESSION_BUS_ADDRESS=x.env["DBUS_SESSION_BUS_ADDRESS"])
        yield x


def children(accessible):
    return [child for child in accessible if child is not None]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def only(found, what):
    assert len(found) == 1, f"{len(found)} {what}"
    return found[0]


def find(root, roles, name):
    return only([candidate for candidate in descendants(root)
                 if candidate.getRole() in roles and candidate.name == name],
                f'controls named "{name}" with a role of {sorted(map(str, roles))}')


def has_state(accessible, state):
    return accessible.getState().contains(state)


# Atspi's own calls: pyatspi's query*() wrappers go through deprecated ones.
def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


def application_with_pid(pid):
    for application in children(pyatspi.Registry.getDesktop(0)):
        try:
            if application.get_process_id() == pid:
                return application
        except GLib.Error:
            pass  # a program that has just left
    return None


def wait_for_application(x, window):
    """The program that owns the X window, once it is on the AT-SPI bus."""
    pid = int(x.x("xdotool", "getwindowpid", str(window)))
    return wait_until(lambda: application_with_pid(pid), "the program on the AT-SPI bus",
                      STARTUP_SECONDS)


def top_level(application, title):
    return wait_until(lambda: next((window for window in children(application)
                                    if window.name == title), None),
                      f'the window "{title}" on the AT-SPI bus')


class Events:
    """The AT-SPI events of some types, as a screen reader hears them, from
    when the object is made until `close`."""

    def __init__(self, *types):
        self.heard = []  # (type, source, any_data) in order
        self._types = types
        self._listener = Atspi.EventListener.new(
            lambda event: self.heard.append((event.type, event.source, event.any_data)))
        for event_type in types:
            self._listener.register(event_type)

    def close(self):
        for event_type in self._types:
            self._listener.deregister(event_type)

    def wait_for(self, matches, what):
        """The first event heard for which `matches(type, source, any_data)`
        holds; events arrive only while the main loop runs."""
        context = GLib.MainContext.default()

        def found():
            while context.iteration(False):
                pass
            return next((event for event in self.heard if matches(*event)), None)

        return wait_until(found, what)
