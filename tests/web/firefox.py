"""Headless Firefox ESR driven over WebDriver BiDi, its own remote protocol
(--remote-debugging-port), with Debian's websocket client: the same browser
and page interface as chromium.py, so the page's tests run in either. The
user's input is the browser's own key and pointer actions
(input.performActions)."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

from chromium import SECONDS, PageBase

FIREFOX = os.environ.get("PYROLUNE_FIREFOX") or shutil.which("firefox-esr") or "firefox-esr"
# The user's languages, so that numbers group as en-US does; nothing of
# Firefox's own on the network.
PREFERENCES = {"intl.accept_languages": "en-US", "intl.locale.requested": "en-US",
               "browser.shell.checkDefaultBrowser": False, "app.update.enabled": False,
               "datareporting.policy.dataSubmissionEnabled": False,
               "network.captive-portal-service.enabled": False}

# Keys as WebDriver names them.
KEYS = {"Tab": "\ue004", "Enter": "\ue007", "Escape": "\ue00c", "Space": " ",
        "Up": "\ue013", "Down": "\ue015", "Left": "\ue012", "Right": "\ue014",
        "Backspace": "\ue003", "Home": "\ue011", "End": "\ue010", "F6": "\ue036"}
SHIFT_KEY, CONTROL_KEY = "\ue008", "\ue009"
SHIFT, CONTROL = 8, 2


class Firefox:
    """One Firefox with a fresh profile; pages are its tabs."""

    def __init__(self):
        self._profile = tempfile.TemporaryDirectory(prefix="pyrolune-firefox-")
        with open(os.path.join(self._profile.name, "user.js"), "w", encoding="utf-8") as prefs:
            for name, value in PREFERENCES.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self._process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self._profile.name,
             "--remote-debugging-port=0", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            env=dict(os.environ, HOME=self._profile.name, MOZ_CRASHREPORTER_DISABLE="1"))
        port = self._read_port()
        self._socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session",
                                                   timeout=SECONDS, suppress_origin=True)
        self._next_id = 0
        self._events = []
        self.send("session.new", capabilities={})
        self.send("session.subscribe", events=["log.entryAdded"])

    def _read_port(self):
        deadline = time.monotonic() + SECONDS
        for line in self._process.stderr:
            found = re.search(rb"WebDriver BiDi listening on ws://127\.0\.0\.1:(\d+)", line)
            if found:
                # Its further output must not fill the pipe.
                threading.Thread(target=self._process.stderr.read, daemon=True).start()
                return int(found.group(1))
            if time.monotonic() > deadline:
                break
        raise TimeoutError("Firefox did not open its remote protocol")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        try:
            self.send("browser.close")
        except (OSError, TimeoutError, websocket.WebSocketException, RuntimeError):
            pass
        self._socket.close()
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._process.stderr.close()
        self._profile.cleanup()

    def send(self, method, **params):
        """Sends a command and returns its result; raises on its error."""
        self._next_id += 1
        self._socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        while True:
            answer = json.loads(self._socket.recv())
            if answer.get("id") == self._next_id:
                if answer.get("type") == "error":
                    raise RuntimeError(f"{method}: {answer.get('error')}: {answer.get('message')}")
                return answer.get("result", {})
            self._events.append(answer)

    def take_errors(self, context):
        taken = [event for event in self._events if event.get("method") == "log.entryAdded"
                 and event["params"].get("level") == "error"
                 and event["params"].get("source", {}).get("context") == context]
        self._events = [event for event in self._events if event not in taken]
        return [event["params"].get("text", "") for event in taken]

    def new_page(self):
        return Page(self, self.send("browsingContext.create", type="tab")["context"])


def plain(value):
    """A BiDi remote value as Python's own."""
    kind = value.get("type")
    if kind in ("undefined", "null"):
        return None
    if kind == "array":
        return [plain(item) for item in value["value"]]
    if kind == "object":
        return {key if isinstance(key, str) else plain(key): plain(item)
                for key, item in value["value"]}
    if kind == "number" and isinstance(value["value"], str):
        return float(value["value"])  # NaN, Infinity, -0
    return value.get("value")


class Page(PageBase):
    """One tab, with the user's input and the page's answers, as
    chromium.Page."""

    def __init__(self, browser, context):
        self.browser = browser
        self.context = context

    def close(self):
        self.browser.send("browsingContext.close", context=self.context)

    def set_locale(self, locale):
        if locale != "en-US":
            raise RuntimeError(f"Firefox runs in en-US only, not {locale}")

    def set_screen(self, screen):
        raise RuntimeError("Firefox's screens are not emulated here")

    def navigate(self, url):
        self.browser.send("browsingContext.navigate", context=self.context, url=url, wait="none")

    def evaluate(self, expression):
        result = self.browser.send("script.evaluate", expression=expression, awaitPromise=True,
                                   target={"context": self.context},
                                   serializationOptions={"maxObjectDepth": 4})
        if result.get("type") == "exception":
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return plain(result["result"])

    def console_errors(self):
        return self.browser.take_errors(self.context)

    def _keys(self, actions):
        self.browser.send("input.performActions", context=self.context,
                          actions=[{"type": "key", "id": "keyboard", "actions": actions}])

    def press(self, name, modifiers=0):
        held = [key for flag, key in ((SHIFT, SHIFT_KEY), (CONTROL, CONTROL_KEY))
                if modifiers & flag]
        self._keys([{"type": "keyDown", "value": key} for key in held] +
                   [{"type": "keyDown", "value": KEYS[name]}, {"type": "keyUp", "value": KEYS[name]}] +
                   [{"type": "keyUp", "value": key} for key in reversed(held)])

    def type(self, text):
        self._keys([action for character in text for action in
                    ({"type": "keyDown", "value": character}, {"type": "keyUp", "value": character})])

    def select_all(self):
        self._keys([{"type": "keyDown", "value": CONTROL_KEY}, {"type": "keyDown", "value": "a"},
                    {"type": "keyUp", "value": "a"}, {"type": "keyUp", "value": CONTROL_KEY}])

    def mouse(self, kind, x, y, held=None):
        """As chromium.Page.mouse: a move, press or release at (x, y)."""
        actions = [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"}]
        if kind == "mousePressed":
            actions.append({"type": "pointerDown", "button": 0})
        elif kind == "mouseReleased":
            actions.append({"type": "pointerUp", "button": 0})
        self.browser.send("input.performActions", context=self.context, actions=[
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": actions}])
