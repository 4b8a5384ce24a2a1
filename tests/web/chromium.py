"""Headless Chromium driven through the DevTools protocol over
--remote-debugging-pipe, with Python's standard library alone: the page is
served by Python's own http.server on 127.0.0.1, and the user's input is the
browser's real key and mouse events (Input.dispatchKeyEvent and
Input.dispatchMouseEvent)."""

import functools
import http.server
import json
import os
import select
import shutil
import subprocess
import tempfile
import threading
import time

CHROMIUM = os.environ.get("PYROLUNE_CHROMIUM") or shutil.which("chromium") or "chromium"
SECONDS = float(os.environ.get("PYROLUNE_WEB_TIMEOUT", "30"))

# The flags that start Debian's Chromium headless as root, with nothing of
# its own running beside the page.
FLAGS = ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--remote-debugging-pipe", "--window-size=1280,800")


class Site:
    """A folder served on 127.0.0.1 on a free port, in a thread."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}/"
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *_):
        self._server.shutdown()
        self._server.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *_):
        pass


class Browser:
    """One Chromium with a fresh profile; pages are its tabs."""

    def __init__(self):
        self._profile = tempfile.TemporaryDirectory(prefix="pyrolune-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # The browser reads commands from fd 3 and writes answers to fd 4.
        self._process = subprocess.Popen(
            [CHROMIUM, *FLAGS, f"--user-data-dir={self._profile.name}", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(3, 4),
            preexec_fn=functools.partial(_pipe_fds, to_browser_read, from_browser_write))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self._events = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        if self._process.poll() is None:
            try:
                self.send("Browser.close")
            except (OSError, TimeoutError):
                pass
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        self._profile.cleanup()

    def send(self, method, session=None, **params):
        """Sends a command and returns its result; raises on its error."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._receive(SECONDS)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self._events.append(answer)

    def events(self, method, session=None):
        """Takes the events of one kind received so far."""
        self.pump()
        taken = [event for event in self._events if event.get("method") == method
                 and (session is None or event.get("sessionId") == session)]
        self._events = [event for event in self._events if event not in taken]
        return taken

    def pump(self):
        while True:
            ready, _, _ = select.select([self._from_browser], [], [], 0)
            if not ready and b"\0" not in self._buffer:
                return
            self._events.append(self._receive(SECONDS))

    def _receive(self, seconds):
        deadline = time.monotonic() + seconds
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self._from_browser], [], [], max(left, 0))
            if not ready:
                raise TimeoutError("no answer from Chromium")
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise OSError("Chromium closed its pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def new_page(self):
        target = self.send("Target.createTarget", url="about:blank")["targetId"]
        session = self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        return Page(self, target, session)


def _pipe_fds(read_end, write_end):
    # Through copies: either end may itself be 3 or 4.
    commands, answers = os.dup(read_end), os.dup(write_end)
    os.dup2(commands, 3)
    os.dup2(answers, 4)


# Keys as Input.dispatchKeyEvent wants them: key, code, Windows key code.
KEYS = {
    "Tab": ("Tab", "Tab", 9),
    "Enter": ("Enter", "Enter", 13),
    "Escape": ("Escape", "Escape", 27),
    "F6": ("F6", "F6", 117),
    "Space": (" ", "Space", 32),
    "Up": ("ArrowUp", "ArrowUp", 38),
    "Down": ("ArrowDown", "ArrowDown", 40),
    "Left": ("ArrowLeft", "ArrowLeft", 37),
    "Right": ("ArrowRight", "ArrowRight", 39),
    "Backspace": ("Backspace", "Backspace", 8),
    "Home": ("Home", "Home", 36),
    "End": ("End", "End", 35),
}
SHIFT, CONTROL = 8, 2


class PageBase:
    """What either browser's page builds on its evaluate and mouse."""

    def wait_for(self, expression, what, seconds=SECONDS):
        """The first truthy value of a JavaScript expression."""
        deadline = time.monotonic() + seconds
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}")
            time.sleep(0.02)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)


class Page(PageBase):
    """One tab, with the user's input and the page's answers."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        self.send("Page.enable")
        self.send("Runtime.enable")

    def send(self, method, **params):
        return self.browser.send(method, self.session, **params)

    def close(self):
        self.browser.send("Target.closeTarget", targetId=self.target)

    def set_locale(self, locale):
        self.send("Emulation.setLocaleOverride", locale=locale)

    def set_screen(self, screen):
        self.send("Emulation.setDeviceMetricsOverride", **screen)
        self.send("Emulation.setTouchEmulationEnabled", enabled=screen["mobile"])

    def navigate(self, url):
        self.send("Page.navigate", url=url)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def console_errors(self):
        exceptions = self.browser.events("Runtime.exceptionThrown", self.session)
        return [event["params"]["exceptionDetails"].get("exception", {}).get("description", "")
                or event["params"]["exceptionDetails"].get("text", "") for event in exceptions]

    def press(self, name, modifiers=0):
        key, code, number = KEYS[name]
        common = dict(key=key, code=code, windowsVirtualKeyCode=number,
                      nativeVirtualKeyCode=number, modifiers=modifiers)
        text = {"text": key} if name in ("Space",) else {}
        if name == "Enter":
            text = {"text": "\r"}
        self.send("Input.dispatchKeyEvent", type="keyDown", **common, **text)
        self.send("Input.dispatchKeyEvent", type="keyUp", **common)

    def type(self, text):
        for character in text:
            self.send("Input.dispatchKeyEvent", type="keyDown", key=character, text=character)
            self.send("Input.dispatchKeyEvent", type="keyUp", key=character)

    def select_all(self):
        self.send("Input.dispatchKeyEvent", type="keyDown", key="a", code="KeyA",
                  windowsVirtualKeyCode=65, modifiers=CONTROL, commands=["selectAll"])
        self.send("Input.dispatchKeyEvent", type="keyUp", key="a", code="KeyA",
                  windowsVirtualKeyCode=65, modifiers=CONTROL)

    def mouse(self, kind, x, y, held=None):
        """A mouse event; `held` says whether the left button is down during
        it (by default, only while it is pressed)."""
        held = kind == "mousePressed" if held is None else held
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                  buttons=1 if held else 0, clickCount=1)
