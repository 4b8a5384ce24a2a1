"""Headless Chromium and Firefox ESR driven by one client of WebDriver BiDi,
with Debian's websocket client: Firefox on its own remote protocol
(--remote-debugging-port), Chromium through Debian's chromedriver (a session
asked for with webSocketUrl). The page is served by Python's own http.server
on 127.0.0.1, and the user's input is the browser's own key and pointer
actions (input.performActions).

What BiDi cannot do yet, Chromium's DevTools protocol does through the same
socket (goog:cdp.sendCommand), for Chromium alone: Page.cdp."""

import functools
import http.server
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "linux"))
from x_session import wait_until  # noqa: E402

SECONDS = float(os.environ.get("PYROLUNE_WEB_TIMEOUT", "30"))
CHROMIUM = os.environ.get("PYROLUNE_CHROMIUM") or shutil.which("chromium") or "chromium"
CHROMEDRIVER = (os.environ.get("PYROLUNE_CHROMEDRIVER") or shutil.which("chromedriver")
                or "chromedriver")
FIREFOX = os.environ.get("PYROLUNE_FIREFOX") or shutil.which("firefox-esr") or "firefox-esr"

# The flags that start Debian's Chromium as root, with nothing of its own
# running beside the page.
CHROMIUM_FLAGS = ("--no-sandbox", "--disable-gpu", "--disable-quic",
                  "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--window-size=1280,800")
# The user's languages, so that numbers group as en-US does; nothing of
# Firefox's own on the network.
FIREFOX_PREFERENCES = {"intl.accept_languages": "en-US", "intl.locale.requested": "en-US",
                       "browser.shell.checkDefaultBrowser": False, "app.update.enabled": False,
                       "datareporting.policy.dataSubmissionEnabled": False,
                       "network.captive-portal-service.enabled": False}

# Keys as WebDriver names them.
KEYS = {"Tab": "\ue004", "Enter": "\ue007", "Escape": "\ue00c", "Space": " ",
        "Up": "\ue013", "Down": "\ue015", "Left": "\ue012", "Right": "\ue014",
        "Backspace": "\ue003", "Home": "\ue011", "End": "\ue010", "F6": "\ue036"}
SHIFT_KEY, CONTROL_KEY = "\ue008", "\ue009"
SHIFT, CONTROL = 8, 2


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
    """One browser with a fresh profile, one BiDi session on its socket;
    pages are its tabs. The launchers below start it."""

    def __init__(self, socket_url, ends, farewell=None, cdp=False):
        """`ends` end what started the browser, once `farewell`, its last
        command, has been sent."""
        self._socket = websocket.create_connection(socket_url, timeout=SECONDS,
                                                   suppress_origin=True)
        self._ends = ends
        self._farewell = farewell
        self.has_cdp = cdp
        self._next_id = 0
        self._events = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        if self._farewell:
            try:
                self.send(self._farewell)
            except (OSError, TimeoutError, websocket.WebSocketException, RuntimeError):
                pass
        self._socket.close()
        for end in self._ends:
            end()

    def send(self, command, /, **params):
        """Sends a command and returns its result; raises on its error."""
        self._next_id += 1
        self._socket.send(json.dumps({"id": self._next_id, "method": command, "params": params}))
        while True:
            answer = json.loads(self._socket.recv())
            if answer.get("id") == self._next_id:
                if answer.get("type") == "error":
                    raise RuntimeError(f"{command}: {answer.get('error')}: {answer.get('message')}")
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


def _stop(process, seconds=10):
    if process.poll() is None:
        process.terminate()
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def _free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def _webdriver(port, method, path, body=None):
    request = urllib.request.Request(
        f"http://127.0.0.1:{port}{path}", method=method,
        data=None if body is None else json.dumps(body).encode(),
        headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=SECONDS) as answer:
        return json.load(answer)["value"]


def _answers(port):
    try:
        return _webdriver(port, "GET", "/status").get("ready")
    except (urllib.error.URLError, OSError):
        return False


def _start_chromedriver(env):
    """chromedriver on a free port; it takes none of its own choosing, so
    another program's taking the port first is met by a second try."""
    for _ in range(3):
        port = _free_port()
        process = subprocess.Popen([CHROMEDRIVER, f"--port={port}"], stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   env=env)
        try:
            wait_until(lambda: _answers(port) or process.poll() is not None, "chromedriver",
                       SECONDS)
        except AssertionError:
            _stop(process)
            raise
        if process.poll() is None:
            return process, port
    raise RuntimeError("chromedriver found no free port")


def Chromium(headless=True, flags=(), env=None, preferences=None):
    """Chromium with a fresh profile, its BiDi socket opened by chromedriver;
    `env`, Chromium's environment (a display's, where not headless);
    `preferences`, the profile's settings, as its Preferences file nests them."""
    profile = tempfile.TemporaryDirectory(prefix="pyrolune-chromium-")
    if preferences:
        os.mkdir(os.path.join(profile.name, "Default"))
        with open(os.path.join(profile.name, "Default", "Preferences"), "w",
                  encoding="utf-8") as settings:
            json.dump(preferences, settings)
    driver, port = _start_chromedriver(env)
    try:
        session = _webdriver(port, "POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "webSocketUrl": True,
            "goog:chromeOptions": {"binary": CHROMIUM, "args": [
                *CHROMIUM_FLAGS, *(("--headless",) if headless else ()), *flags,
                f"--user-data-dir={profile.name}"]}}}})
    except Exception:
        _stop(driver)
        profile.cleanup()
        raise

    def end_session():
        try:
            _webdriver(port, "DELETE", f"/session/{session['sessionId']}")
        except (urllib.error.URLError, OSError):
            pass

    browser = Browser(session["capabilities"]["webSocketUrl"],
                      (end_session, functools.partial(_stop, driver), profile.cleanup), cdp=True)
    browser.send("session.subscribe", events=["log.entryAdded"])
    return browser


def Firefox(preferences=None):
    """Firefox ESR with a fresh profile, on its own remote protocol;
    `preferences`, more of the profile's settings by name."""
    profile = tempfile.TemporaryDirectory(prefix="pyrolune-firefox-")
    with open(os.path.join(profile.name, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in {**FIREFOX_PREFERENCES, **(preferences or {})}.items():
            prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    process = subprocess.Popen(
        [FIREFOX, "--headless", "--no-remote", "--profile", profile.name,
         "--remote-debugging-port=0", "about:blank"],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
        env=dict(os.environ, HOME=profile.name, MOZ_CRASHREPORTER_DISABLE="1"))

    def end():
        _stop(process)
        process.stderr.close()
        profile.cleanup()

    try:
        port = _firefox_port(process)
    except Exception:
        end()
        raise
    browser = Browser(f"ws://127.0.0.1:{port}/session", (end,), farewell="browser.close")
    browser.send("session.new", capabilities={})
    browser.send("session.subscribe", events=["log.entryAdded"])
    return browser


def _firefox_port(process):
    deadline = time.monotonic() + SECONDS
    for line in process.stderr:
        found = re.search(rb"WebDriver BiDi listening on ws://127\.0\.0\.1:(\d+)", line)
        if found:
            # Its further output must not fill the pipe.
            threading.Thread(target=process.stderr.read, daemon=True).start()
            return int(found.group(1))
        if time.monotonic() > deadline:
            break
    raise TimeoutError("Firefox did not open its remote protocol")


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


class Page:
    """One tab, with the user's input and the page's answers."""

    def __init__(self, browser, context):
        self.browser = browser
        self.context = context
        self._cdp_session = None

    def close(self):
        self.browser.send("browsingContext.close", context=self.context)

    def cdp(self, method, **params):
        """A command of Chromium's own protocol, in this tab: for what BiDi
        has no command for."""
        if not self.browser.has_cdp:
            raise RuntimeError(f"{method} is Chromium's alone")
        if self._cdp_session is None:
            self._cdp_session = self.browser.send("goog:cdp.getSession",
                                                  context=self.context)["session"]
        return self.browser.send("goog:cdp.sendCommand", method=method, params=params,
                                 session=self._cdp_session)["result"]

    def set_locale(self, locale):
        self.browser.send("emulation.setLocaleOverride", locale=locale, contexts=[self.context])

    def set_screen(self, screen):
        """A phone's or a zoomed desktop's screen, as
        Emulation.setDeviceMetricsOverride takes it: BiDi's viewport has no
        phone, whose layout viewport ignores the page's width."""
        self.cdp("Emulation.setDeviceMetricsOverride", **screen)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=screen["mobile"])

    def go_offline(self):
        self.browser.send("emulation.setNetworkConditions",
                          networkConditions={"type": "offline"}, contexts=[self.context])

    def navigate(self, url):
        self.browser.send("browsingContext.navigate", context=self.context, url=url, wait="none")

    def reload(self):
        self.browser.send("browsingContext.reload", context=self.context, wait="none")

    def screenshot(self, box=None):
        """The PNG, in base64, of a box (x, y, width, height) of the viewport
        in CSS pixels, or else of the whole document."""
        where = {"origin": "document"} if box is None else {"clip": dict(
            zip(("x", "y", "width", "height"), box), type="box")}
        return self.browser.send("browsingContext.captureScreenshot", context=self.context,
                                 **where)["data"]

    def evaluate(self, expression):
        result = self.browser.send("script.evaluate", expression=expression, awaitPromise=True,
                                   target={"context": self.context},
                                   serializationOptions={"maxObjectDepth": 4})
        if result.get("type") == "exception":
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return plain(result["result"])

    def wait_for(self, expression, what, seconds=SECONDS):
        """The first truthy value of a JavaScript expression."""
        return wait_until(lambda: self.evaluate(expression), what, seconds)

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

    def mouse(self, kind, x, y):
        """A move ("mouseMoved"), press ("mousePressed") or release
        ("mouseReleased") of the left button at (x, y); the button stays as
        the last press or release left it."""
        actions = [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"}]
        if kind == "mousePressed":
            actions.append({"type": "pointerDown", "button": 0})
        elif kind == "mouseReleased":
            actions.append({"type": "pointerUp", "button": 0})
        self.browser.send("input.performActions", context=self.context, actions=[
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": actions}])

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)
