"""A private X display (Xvfb on a free display of its own) with a window
manager (openbox unless another is named), the program started on it, and
what a user can see and do there, through Debian's X tools: xdotool, xprop,
xwininfo and import.

Every process started here dies with the driver, even when it is killed."""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass

from keymap_watch import KeymapWatch

TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import")
STARTUP_SECONDS = 30
EVENT_SECONDS = 15

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_driver():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


# What a driver stopped by a signal must still undo, last first.
_undo_on_signal = []


def _stop_on_signal(number, _frame):
    # unittest would take an exception for a failed test and go on, so the
    # clean-up runs here and the driver leaves at once.
    for undo in reversed(_undo_on_signal):
        undo()
    os._exit(128 + number)


# A terminated driver ends its children itself; a killed one takes them along
# through the death signal above.
for _number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
    signal.signal(_number, _stop_on_signal)


def spawn(command, env, output=subprocess.DEVNULL, pass_fds=()):
    child = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=output,
                             stderr=output, pass_fds=pass_fds, preexec_fn=_die_with_driver)
    _undo_on_signal.append(lambda: stop(child))
    return child


def stop(process):
    """Asks first, so that Xvfb removes its socket."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
    process.wait()


def wait_until(condition, what, seconds=EVENT_SECONDS):
    """Polls `condition` until it gives a true value, and returns that."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {seconds} s in vain for {what}")
        time.sleep(0.05)


def last_value(get, expected, seconds=EVENT_SECONDS):
    """Polls `get` until it gives `expected`, and returns what it gave last,
    for an assertion to show."""
    value = None

    def reached():
        nonlocal value
        value = get()
        return value == expected

    try:
        wait_until(reached, expected, seconds)
    except AssertionError:
        pass
    return value


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def private_environment(home):
    """The environment of a user logged in to nothing but what the test
    gives: no display, no session bus, no settings of the developer's."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY",
                           "DBUS_SESSION_BUS_ADDRESS", "XDG_SESSION_TYPE")}
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
    return env


@dataclass(frozen=True)
class SessionService:
    """A program that a desktop session starts before its window manager,
    known as started once it owns its name on the session bus."""
    command: tuple
    bus_name: str


@dataclass(frozen=True)
class WindowManager:
    name: str
    command: tuple
    services: tuple = ()  # of SessionService


OPENBOX = WindowManager("openbox", ("openbox", "--sm-disable"))


class SessionBus:
    """The session bus of the X session's user, where a user's session puts
    it: $XDG_RUNTIME_DIR/bus. Services start on demand from it."""

    def __init__(self, env):
        self._env = env
        self._path = os.path.join(env["XDG_RUNTIME_DIR"], "bus")
        self.address = "unix:path=" + self._path

    def __enter__(self):
        self._daemon = spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                              "--address=" + self.address], self._env)
        try:
            wait_until(lambda: os.path.exists(self._path), "the session bus", STARTUP_SECONDS)
        except BaseException:
            stop(self._daemon)
            raise
        return self

    def __exit__(self, *_):
        stop(self._daemon)


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int


class Program:
    """The program under test, its output kept for failure messages."""

    def __init__(self, command, env, log_path):
        self._log_path = log_path
        with open(log_path, "wb") as log:
            self._process = spawn(command, env, output=log)

    def running(self):
        return self._process.poll() is None

    def exit_code(self, seconds=STARTUP_SECONDS):
        try:
            return self._process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs after {seconds} s\n{self.output()}")

    def output(self):
        with open(self._log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def stop(self):
        stop(self._process)


class XSession:
    """Xvfb and a window manager on a display of their own, for one test
    class; with a session bus where the window manager or the test needs
    one."""

    def __init__(self, screen="1280x1024", window_manager=OPENBOX, session_bus=False):
        self._screen = screen
        self._window_manager = window_manager
        self._session_bus = session_bus

    def __enter__(self):
        self._home = tempfile.TemporaryDirectory(prefix="pyrolune-e2e-")
        _undo_on_signal.append(self._home.cleanup)
        self._stops = []
        try:
            self.display = self._start_server()
            self.env = dict(private_environment(self._home.name), DISPLAY=self.display)
            if self._session_bus:
                bus = SessionBus(self.env).__enter__()
                self._stops.append(bus.__exit__)
                self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.address
            self._start_window_manager()
            self._settle_keyboard()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        for stop_one in reversed(self._stops):
            stop_one()
        self._home.cleanup()

    def _start_service(self, service):
        self._start_process(spawn(list(service.command), self.env))
        wait_until(lambda: "true" in self.x(
            "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
            "org.freedesktop.DBus.NameHasOwner", "string:" + service.bus_name),
                   f"{service.bus_name} on the session bus", STARTUP_SECONDS)

    def _start_window_manager(self):
        for service in self._window_manager.services:
            self._start_service(service)
        name = self._window_manager.name
        log_path = os.path.join(self._home.name, name + ".log")
        with open(log_path, "wb") as log:
            manager = spawn(list(self._window_manager.command), self.env, output=log)
        self._start_process(manager)

        def managing():
            if manager.poll() is not None:
                with open(log_path, encoding="utf-8", errors="replace") as log:
                    raise AssertionError(f"{name} ended with {manager.returncode}:\n{log.read()}")
            return "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

        try:
            wait_until(managing, f"{name} to manage the display", STARTUP_SECONDS)
        except AssertionError as failure:
            with open(log_path, encoding="utf-8", errors="replace") as log:
                raise AssertionError(f"{failure}\n{name} said:\n{log.read()}") from None

    def _start_process(self, process):
        self._stops.append(lambda: stop(process))

    def _settle_keyboard(self):
        """The first key sent through XTest tells every client of a new
        keymap (the core keyboard takes on the XTest keyboard's). A window
        manager then lets go of its key bindings and takes them anew, and a
        key that comes meanwhile (the F4 of Alt+F4, on a busy machine) passes
        it by and goes to the program. So one harmless key goes first, and a
        window mapped after it shows when the window manager has handled the
        change: it takes windows in in the order it hears of them."""
        with KeymapWatch(self.display) as watch:
            self.x("xdotool", "key", "shift")
            wait_until(watch.changes, "the keymap of the XTest keyboard", STARTUP_SECONDS)
            window = watch.map_window()
            wait_until(lambda: "window state" in self.x("xprop", "-id", str(window), "WM_STATE"),
                       "the window manager to take a window in", STARTUP_SECONDS)
            watch.destroy_window(window)

    def _start_server(self):
        read_end, write_end = os.pipe()
        try:
            self._start_process(spawn(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self._screen + "x24",
                 "-nolisten", "tcp"], os.environ, pass_fds=(write_end,)))
            os.close(write_end)
            write_end = None
            number = self._read_display_number(read_end)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        if not number.isdigit():
            raise AssertionError("Xvfb did not start")
        return f":{number}"

    @staticmethod
    def _read_display_number(read_end):
        """Xvfb writes the number of the display it took, once it accepts
        clients, and then a newline in a write of its own: the pipe stays
        open until that has come, or Xvfb dies of the broken pipe."""
        text = b""
        deadline = time.monotonic() + STARTUP_SECONDS
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(deadline - time.monotonic(), 0))
            chunk = os.read(read_end, 32) if ready else b""
            if not chunk:
                break
            text += chunk
        return text.decode().strip()

    def start(self, program_path, arguments=(), extra_env=None):
        """Starts the program on this display, its environment changed by
        `extra_env`: a value of None takes a variable away."""
        log = os.path.join(self._home.name, os.path.basename(program_path) + ".log")
        env = {name: value for name, value in dict(self.env, **(extra_env or {})).items()
               if value is not None}
        return Program([program_path, *arguments], env, log)

    def set_xft_dpi(self, dpi):
        """The font resolution a desktop publishes to X programs in the
        root window's resources; None takes it away."""
        if dpi is None:
            self.x("xprop", "-root", "-remove", "RESOURCE_MANAGER")
        else:
            self.x("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                   f"Xft.dpi:\t{dpi}\n")

    # What X tells and what a user does, through Debian's tools.

    def x(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=EVENT_SECONDS).stdout

    def windows(self, title, visible_only=True):
        """The windows whose title is exactly `title` (xdotool alone matches
        regular expressions without regard to case)."""
        pattern = "^" + re.escape(title) + "$"
        visible = ["--onlyvisible"] if visible_only else []
        found = self.x("xdotool", "search", *visible, "--name", pattern).split()
        return [int(window) for window in found
                if self.x("xdotool", "getwindowname", window).rstrip("\n") == title]

    def wait_for_window(self, title):
        """The one window titled `title`, once there is exactly one: under
        fluxbox a second viewable window of the title was seen for a moment
        as the window first mapped; one that stays fails the wait."""
        def the_one():
            found = self.windows(title)
            return found if len(found) == 1 else []
        return wait_until(the_one, f'exactly one window titled "{title}"', STARTUP_SECONDS)[0]

    def active_window(self):
        found = self.x("xdotool", "getactivewindow").strip()
        return int(found) if found.isdigit() else None

    def activate(self, window):
        self.x("xdotool", "windowactivate", "--sync", str(window))
        wait_until(lambda: self.active_window() == window, f"window {window} to be active")

    def viewable(self, window):
        return "IsViewable" in self.x("xwininfo", "-id", str(window))

    def client_rect(self, window):
        info = self.x("xwininfo", "-id", str(window))

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))

        return Rect(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                    field("Width"), field("Height"))

    def frame_extents(self, window):
        """Left, right, top, bottom: the window manager's frame around the
        client area."""
        value = self.x("xprop", "-id", str(window), "-notype", "_NET_FRAME_EXTENTS")
        return tuple(int(number) for number in re.findall(r"\d+", value.partition("=")[2]))

    def frame_origin_and_client_size(self, window):
        """Where the window manager's frame begins and how large the client
        area inside it is; None while the frame is not known."""
        client = self.client_rect(window)
        extents = self.frame_extents(window)
        if len(extents) != 4:
            return None
        left, _, top, _ = extents
        return (client.left - left, client.top - top), (client.width, client.height)

    def atoms(self, window, property_name):
        value = self.x("xprop", "-id", str(window), "-notype", property_name)
        return set(re.findall(r"_[A-Z_]+", value.partition("=")[2]))

    def transient_for(self, window):
        value = self.x("xprop", "-id", str(window), "WM_TRANSIENT_FOR")
        found = re.search(r"# (0x[0-9a-f]+)", value)
        return int(found.group(1), 16) if found else None

    def managed_windows(self):
        value = self.x("xprop", "-root", "_NET_CLIENT_LIST")
        return [int(window, 16) for window in re.findall(r"0x[0-9a-f]+", value)]

    def click(self, window, point):
        # No --sync: it waits forever when the pointer is there already. The
        # server takes the motion and the click in order anyway.
        self.x("xdotool", "mousemove", "--window", str(window), str(point[0]), str(point[1]),
               "click", "1")

    def press(self, *keys):
        self.x("xdotool", "key", *keys)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "10", "--", text)

    def pixels(self, window, rect):
        geometry = f"{rect.width}x{rect.height}+{rect.left}+{rect.top}"
        return subprocess.run(
            ["import", "-silent", "-window", str(window), "-crop", geometry, "+repage", "-depth",
             "8", "rgb:-"],
            env=self.env, capture_output=True, check=True, timeout=EVENT_SECONDS).stdout
