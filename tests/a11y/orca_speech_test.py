"""What Orca, a screen reader, says of the real program: Orca runs on the
AT-SPI bus of a private X session and speaks through speech-dispatcher, whose
one output module appends each text it is given to a file. The program is
driven with the keyboard through X; the file is what a listener hears.

Orca's own debug output is no proof: it logs speech even when no speech
server takes it. The program comes from the environment: PYROLUNE_PROGRAM."""

import os
import shutil
import time
import unittest

from at_spi import ENTRY_ROLES, accessible_session, find, has_state, top_level, wait_for_application
from x_session import STARTUP_SECONDS, spawn, stop, wait_until

import pyatspi
from gi.repository import Atspi

PROGRAM = os.environ.get("PYROLUNE_PROGRAM", "")
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
GENERIC_MODULE = "sd_generic"
# Orca speaks a while after each key, and queues what is announced.
QUIET_SECONDS = 2
SPEECH_SECONDS = 30
# Orca's start, and its speech server's, takes long on a busy machine.
ORCA_START_SECONDS = 90


def setUpModule():
    missing = [tool for tool in ("orca", "speech-dispatcher") if shutil.which(tool) is None]
    if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
        missing.append("at-spi2-core")
    if missing:
        raise RuntimeError("these tests need " + ", ".join(missing))
    if not os.access(PROGRAM, os.X_OK):
        raise RuntimeError(f"no program at '{PROGRAM}'")


def speak_into(env, spoken_path):
    """speech-dispatcher's settings in the private home: every text goes to
    the generic module, which appends it to `spoken_path` as a line. Sound
    goes to ALSA's null device: without a sound card speech-dispatcher falls
    back to a synthesizer of its own and hangs."""
    with open(os.path.join(env["HOME"], ".asoundrc"), "w", encoding="utf-8") as asoundrc:
        asoundrc.write("pcm.!default { type null }\n")
    settings = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(os.path.join(settings, "modules"), exist_ok=True)
    with open(os.path.join(settings, "speechd.conf"), "w", encoding="utf-8") as conf:
        conf.write('AudioOutputMethod "alsa"\n'
                   f'AddModule "file" "{GENERIC_MODULE}" "file.conf"\n'
                   'DefaultModule "file"\n'
                   'LanguageDefaultModule "en" "file"\n')
    # The module makes $DATA safe inside the shell's single quotes.
    with open(os.path.join(settings, "modules", "file.conf"), "w", encoding="utf-8") as conf:
        conf.write(f"GenericExecuteSynth \"printf %s \\'$DATA\\' >> {spoken_path}; "
                   f"echo >> {spoken_path}\"\n"
                   # Without a voice the module refuses to start.
                   'AddVoice "en" "MALE1" "default"\n')


def lines_with(said, phrase):
    return [line for line in said if phrase in line]


class Speech:
    """The lines speech-dispatcher was given, in order."""

    def __init__(self, path):
        self._path = path
        open(path, "w", encoding="utf-8").close()

    def lines(self):
        with open(self._path, encoding="utf-8", errors="replace") as spoken:
            return [line.strip() for line in spoken if line.strip()]

    def wait_for(self, phrase, seconds):
        wait_until(lambda: any(phrase in line for line in self.lines()),
                   f'Orca to say "{phrase}"', seconds)

    def settled(self, since=0):
        """What was said since line `since`, once nothing more has come for a
        while."""
        said = self.lines()
        quiet_since = time.monotonic()
        deadline = quiet_since + SPEECH_SECONDS
        while time.monotonic() - quiet_since < QUIET_SECONDS and time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.lines()
            if now != said:
                said, quiet_since = now, time.monotonic()
        return said[since:]


class OrcaSession(unittest.TestCase):
    """One X session, session bus, AT-SPI bus, speech-dispatcher and Orca for
    the class, started as a user's desktop starts them."""

    @classmethod
    def setUpClass(cls):
        cls.x = cls.enterClassContext(accessible_session())
        cls.speech = Speech(os.path.join(cls.x.env["HOME"], "spoken.txt"))
        speak_into(cls.x.env, cls.speech._path)
        # Orca turns Qt's bridge on through the bus, as on a desktop.
        cls.env = dict(cls.x.env)
        cls.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")
        cls.start_for_class([AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        cls.orca_log = os.path.join(cls.env["HOME"], "orca.log")
        # Orca runs once per user and machine: without --replace it refuses
        # to start beside another, with it it kills the others (another
        # test's in its own session too), so these tests run one at a time.
        cls.start_for_class(["orca", "--replace"], cls.orca_log)
        cls.speech.wait_for("Screen reader on", ORCA_START_SECONDS)
        cls.speech.settled()

    @classmethod
    def start_for_class(cls, command, log_path=None):
        log = open(log_path or os.devnull, "wb")
        cls.addClassCleanup(log.close)
        process = spawn(command, cls.env, output=log)
        cls.addClassCleanup(stop, process)


class OrcaListens(OrcaSession):
    """The program started afresh per test once Orca has said it is on."""

    def setUp(self):
        self.program = self.x.start(PROGRAM, extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None})
        self.addCleanup(self.program.stop)
        self.window = self.x.wait_for_window("Pyrolune")
        self.calculator = top_level(wait_for_application(self.x, self.window), "Pyrolune")
        self.addCleanup(self.close)
        self.entry = find(self.calculator, ENTRY_ROLES, "Peak wavelength")
        wait_until(lambda: has_state(self.entry, pyatspi.STATE_FOCUSED), "the focus in the entry",
                   STARTUP_SECONDS)
        self.speech.settled()

    def close(self):
        self.x.activate(self.window)
        self.x.press("alt+F4")
        self.assertEqual(self.program.exit_code(), 0, self.program.output())
        self.speech.settled()

    def said_after(self, *keys, text=None, awaited=()):
        """What Orca says after typing `text` (if any) into the focused
        control, all of it replaced, and pressing `keys`: once one of the
        `awaited` phrases has come, if any, and then nothing more for a
        while (on a busy machine a box may take longer than the pause)."""
        start = len(self.speech.lines())
        if text is not None:
            self.x.press("ctrl+a")
            self.x.type(text)
        self.x.press(*keys)
        if awaited:
            try:
                wait_until(lambda: any(lines_with(self.speech.lines()[start:], phrase)
                                       for phrase in awaited), f"Orca to say one of {awaited}",
                           SPEECH_SECONDS)
            except AssertionError:
                pass  # the caller's assertion shows what was said
        return self.speech.settled(start)

    def assert_focused(self, roles, name):
        control = find(self.calculator, roles, name)
        self.assertTrue(has_state(control, pyatspi.STATE_FOCUSED), f'the focus left "{name}"')


class NewResultSpoken(OrcaListens):

    def test_tab_from_the_entry_says_calculate_and_the_result(self):
        said = self.said_after("Tab", text="5000", awaited=("5796",))
        self.assertEqual(len(lines_with(said, "5796")), 1, said)
        self.assertTrue(lines_with(said, "Calculate"), said)
        self.assert_focused({pyatspi.ROLE_PUSH_BUTTON}, "Calculate")

    def test_arrow_key_to_celsius_says_the_item_and_the_result(self):
        self.said_after("Tab", text="5000")
        kelvin = find(self.calculator, {pyatspi.ROLE_RADIO_BUTTON}, "Kelvin")
        Atspi.Component.grab_focus(kelvin)
        wait_until(lambda: has_state(kelvin, pyatspi.STATE_FOCUSED), 'the focus on "Kelvin"')
        self.speech.settled()
        said = self.said_after("Down", awaited=("5522",))
        self.assertEqual(len(lines_with(said, "5522")), 1, said)
        self.assertTrue(lines_with(said, "Celsius"), said)
        self.assert_focused({pyatspi.ROLE_RADIO_BUTTON}, "Celsius")

    def test_refused_entry_says_no_result(self):
        self.said_after("Tab", text="5000")
        self.said_after("shift+Tab")
        start = len(self.speech.lines())
        self.x.press("ctrl+a")
        self.x.type("-5")
        self.x.press("Tab")
        # The box captioned with the program's name. What Orca 48 says of it
        # varies from run to run (its message, only its button, or nothing
        # when it was busy), so only what the program announces is judged.
        box = self.x.wait_for_window("pyrolune")
        wait_until(lambda: self.x.active_window() == box, "the message box to be active")
        self.x.press("Return")
        wait_until(lambda: not self.x.windows("pyrolune"), "the message box to close")
        said = self.speech.settled(start)
        self.assertEqual(lines_with(said, "5796"), [], said)
        self.assert_focused({pyatspi.ROLE_PUSH_BUTTON}, "Calculate")

if __name__ == "__main__":
    unittest.main()
