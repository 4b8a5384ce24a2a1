"""One connection of this process to the X display, through Debian's libX11
and libXtst: the user's keys and clicks as XTest sends them, and a round trip
through the program's own event queue. Starting a tool per event would cost
a process start each; thousands of events make that the run's main cost."""

import ctypes
import ctypes.util
import select
import time

# Qt sends its answer to a ping to the root window, for whoever listens there.
_STRUCTURE_NOTIFY_MASK = 1 << 17
_SUBSTRUCTURE_MASKS = (1 << 19) | (1 << 20)  # as a request to the window manager is sent
_PROPERTY_CHANGE_MASK = 1 << 22
_PROPERTY_NOTIFY = 28
_CLIENT_MESSAGE = 33
_NO_EVENT_MASK = 0


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _PropertyNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("atom", ctypes.c_ulong)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _ClientMessage), ("property", _PropertyNotify),
                ("padding", ctypes.c_long * 24)]


_x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
# Xlib's own handler ends the process on an error, such as a ping to the
# window of a program that has just died; that program's end is judged by
# its exit code instead.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ERROR_HANDLER(lambda _display, _error: 0)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XSetErrorHandler(_ignore_errors)
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XkbKeycodeToKeysym.restype = ctypes.c_ulong
_x11.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
_x11.XCreateSimpleWindow.restype = ctypes.c_ulong
_x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                     ctypes.c_ulong]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(_Event)]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_ulong]

# Key names as xdotool spells them, and the characters that typing sends.
_MODIFIERS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}
_CHARACTER_KEYSYMS = {" ": "space", "\t": "Tab", "$": "dollar", "%": "percent",
                      "&": "ampersand", "+": "plus", "-": "minus"}


class XClient:
    """Sends input as the keyboard and mouse would, and pings a window's
    program: its answer comes once that program has taken every event sent
    before the ping from its queue, since a program reads its events in
    order. The answer travels as the window manager protocol's ping
    (_NET_WM_PING) does: back to the root window, where this connection
    listens for it."""

    def __init__(self, display):
        self._display = _x11.XOpenDisplay(display.encode())
        if not self._display:
            raise AssertionError(f"cannot open the display {display}")
        self._root = _x11.XDefaultRootWindow(self._display)
        self._protocols = _x11.XInternAtom(self._display, b"WM_PROTOCOLS", 0)
        self._ping = _x11.XInternAtom(self._display, b"_NET_WM_PING", 0)
        self._request_frame_extents = _x11.XInternAtom(self._display,
                                                       b"_NET_REQUEST_FRAME_EXTENTS", 0)
        self._frame_extents = _x11.XInternAtom(self._display, b"_NET_FRAME_EXTENTS", 0)
        self._pings_sent = 0
        _x11.XSelectInput(self._display, self._root, _STRUCTURE_NOTIFY_MASK)
        # Never mapped: it only asks the window manager for its frame.
        self._probe = _x11.XCreateSimpleWindow(self._display, self._root, 0, 0, 1, 1, 0, 0, 0)
        _x11.XSelectInput(self._display, self._probe, _PROPERTY_CHANGE_MASK)
        _x11.XSync(self._display, 0)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        # Before the display goes: Xlib ends a process whose server is gone.
        _x11.XCloseDisplay(self._display)

    def press(self, *sequences):
        """Each sequence as xdotool's key takes it: "alt+F4", "Tab"."""
        for sequence in sequences:
            *modifiers, key = sequence.split("+")
            held = [self._keycode(_MODIFIERS[modifier.lower()]) for modifier in modifiers]
            self._stroke(self._keycode(key), held)
        _x11.XFlush(self._display)

    def type(self, text):
        for character in text:
            keysym = _x11.XStringToKeysym(_CHARACTER_KEYSYMS.get(character, character).encode())
            keycode = _x11.XKeysymToKeycode(self._display, keysym)
            if not keycode:
                raise ValueError(f"no key types {character!r}")
            shifted = _x11.XkbKeycodeToKeysym(self._display, keycode, 0, 0) != keysym
            self._stroke(keycode, [self._keycode("Shift_L")] if shifted else [])
        _x11.XFlush(self._display)

    def click(self, point):
        """A click of the first button at a point of the screen."""
        _xtst.XTestFakeMotionEvent(self._display, -1, point[0], point[1], 0)
        _xtst.XTestFakeButtonEvent(self._display, 1, True, 0)
        _xtst.XTestFakeButtonEvent(self._display, 1, False, 0)
        _x11.XFlush(self._display)

    def ping(self, window, seconds):
        """True once the program of `window` answers; False after
        `seconds` without an answer."""
        self._pings_sent += 1
        stamp = self._pings_sent
        self._send(window, window, _NO_EVENT_MASK, self._protocols, [self._ping, stamp, window])
        return self._wait_for(lambda event: event.type == _CLIENT_MESSAGE
                              and event.client.data[0] == self._ping
                              and event.client.data[1] == stamp, seconds)

    def sync_window_manager(self, seconds):
        """True once the window manager has handled every event it had
        before now, such as a click it holds until it has activated the
        window: asked for the frame that a window of this connection would
        get, it writes it as the window's property, and that change comes
        back here."""
        self._send(self._root, self._probe, _SUBSTRUCTURE_MASKS, self._request_frame_extents, [])
        return self._wait_for(lambda event: event.type == _PROPERTY_NOTIFY
                              and event.property.window == self._probe
                              and event.property.atom == self._frame_extents, seconds)

    def _send(self, destination, window, mask, message_type, data):
        event = _Event()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = message_type
        event.client.format = 32
        event.client.data[:len(data)] = data
        _x11.XSendEvent(self._display, destination, False, mask, ctypes.byref(event))
        _x11.XFlush(self._display)

    def _wait_for(self, matches, seconds):
        deadline = time.monotonic() + seconds
        event = _Event()
        connection = _x11.XConnectionNumber(self._display)
        while True:
            while _x11.XPending(self._display):
                _x11.XNextEvent(self._display, ctypes.byref(event))
                if matches(event):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([connection], [], [], left)

    def _keycode(self, name):
        keycode = _x11.XKeysymToKeycode(self._display, _x11.XStringToKeysym(name.encode()))
        if not keycode:
            raise ValueError(f"no key {name}")
        return keycode

    def _stroke(self, keycode, held):
        for modifier in held:
            _xtst.XTestFakeKeyEvent(self._display, modifier, True, 0)
        _xtst.XTestFakeKeyEvent(self._display, keycode, True, 0)
        _xtst.XTestFakeKeyEvent(self._display, keycode, False, 0)
        for modifier in reversed(held):
            _xtst.XTestFakeKeyEvent(self._display, modifier, False, 0)
