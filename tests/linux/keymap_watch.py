"""A client of the X display that hears of keymap changes as a window manager
hears of them, through Debian's libX11 with its keyboard extension in use
(a client without it is told only of changes to the keycodes' range)."""

import ctypes
import ctypes.util

_MAPPING_NOTIFY = 34
_XK_SHIFT_L = 0xFFE1

_x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                     ctypes.c_ulong]
_x11.XCreateSimpleWindow.restype = ctypes.c_ulong
_x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]


class KeymapWatch:

    def __init__(self, display):
        self._display = _x11.XOpenDisplay(display.encode())
        if not self._display:
            raise AssertionError(f"cannot open {display}")
        # Looking up a key is what puts Xlib's keyboard extension to use.
        _x11.XKeysymToKeycode(self._display, _XK_SHIFT_L)
        _x11.XSync(self._display, 0)
        self._changes = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        _x11.XCloseDisplay(self._display)

    def changes(self):
        """How many keymap changes it has heard of so far."""
        _x11.XSync(self._display, 0)
        event = (ctypes.c_long * 24)()
        while _x11.XPending(self._display):
            _x11.XNextEvent(self._display, event)
            if ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0] == _MAPPING_NOTIFY:
                self._changes += 1
        return self._changes

    def map_window(self):
        """A small window of this client's, mapped; the window manager takes
        it in once it has handled every event it was sent before."""
        window = _x11.XCreateSimpleWindow(self._display, _x11.XDefaultRootWindow(self._display),
                                          0, 0, 10, 10, 0, 0, 0)
        _x11.XMapWindow(self._display, window)
        _x11.XSync(self._display, 0)
        return window

    def destroy_window(self, window):
        _x11.XDestroyWindow(self._display, window)
        _x11.XSync(self._display, 0)
