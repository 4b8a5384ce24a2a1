"""Sends the user's input to the running program, waits until the program
has taken it, and answers every box it opens, judging the box first."""

import time

from oracle import NEGATIVE_MESSAGE, message_for
from screen import APPLICATION_TITLE

# How long the program and the window manager may take to answer: more is
# a freeze.
RESPONSE_SECONDS = 5
# The ways a message box can be answered: a key sequence, or None for a
# click on its OK button.
ANSWERS = {"Enter": "Return", "Space": "space", "Escape": "Escape", "Alt+O": "alt+o",
           "Alt+F4": "alt+F4", "click on OK": None}


class Driver:

    answers = ANSWERS

    def __init__(self, x, client, calculator, window, journal, rng):
        self.x = x
        self.client = client
        self.calculator = calculator
        self.window = window  # the calculator's X window
        self.journal = journal
        self.rng = rng
        self._formulae_window = None

    # Input, each recorded before it is sent.

    def press(self, *sequences):
        self.journal.sent("key " + " ".join(sequences), len(sequences))
        self.client.press(*sequences)

    def type(self, text):
        self.journal.sent(f"type {text!r}", max(len(text), 1))
        self.client.type(text)

    def click(self, name, point):
        self.journal.sent(f"click {name} at {point}")
        self.client.click(point)

    def edit_entry(self, text):
        self.journal.sent(f"screen reader sets the entry to {text!r}")
        self.calculator.set_entry_text(text)

    def close_active_window(self):
        self.press("alt+F4")

    def activate(self, window, name):
        self.journal.sent(f"activate the {name} window as a taskbar does")
        self.x.x("xdotool", "windowactivate", str(window))

    # What X tells.

    def active_window_title(self):
        return self.x.x("xdotool", "getactivewindow", "getwindowname").rstrip("\n")

    def formulae_window(self):
        if self._formulae_window is None:
            found = self.x.windows("Formulae", visible_only=False)
            self.journal.check(len(found) == 1, f"{len(found)} formulae windows")
            self._formulae_window = found[0]
        return self._formulae_window

    # Waiting for the program.

    def wait(self, condition, what, seconds=RESPONSE_SECONDS):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                self.journal.fail(f"waited {seconds} s in vain for {what}")
            time.sleep(0.01)

    def sync(self):
        """Returns once the window manager and then the program have taken
        everything sent so far, and what each passed on to the other (a
        click the window manager held, an activation the program asked
        for). The program answers a ping as it reads its X events, before
        its widgets get them; an AT-SPI call reaches it through its event
        loop only after that, so a box the input opened is there to see."""
        for _ in range(2):
            self.journal.check(self.client.sync_window_manager(RESPONSE_SECONDS),
                               f"the window manager did not answer within {RESPONSE_SECONDS} s")
            if not self.client.ping(self.window, RESPONSE_SECONDS):
                self.journal.check(self.journal.program_running(), "the program has ended")
                self.journal.fail(f"the program did not answer within {RESPONSE_SECONDS} s")

    def settle(self):
        """Syncs, then answers each box the input opened, until none is
        open. Returns the texts of the boxes answered."""
        texts = []
        while True:
            self.sync()
            boxes = self.calculator.boxes()
            if not boxes:
                return texts
            self.journal.check(len(boxes) == 1, f"{len(boxes)} boxes open at once")
            texts.append(self.judge(boxes[0]))
            self.answer(boxes[0])

    def judge(self, box):
        """Fails unless the box is a message box telling why the entry's
        text, unchanged while the box is open, was refused."""
        self.journal.check(not box.is_error_box(), f"the error box appeared: {box.text!r}")
        self.journal.check(box.caption == APPLICATION_TITLE and box.buttons == ["OK"],
                           f'a box "{box.caption}" with buttons {box.buttons}')
        entry = self.calculator.entry_text()
        self.journal.check(box.text == message_for(entry),
                           f"the message {box.text!r} for the entry {entry!r}")
        kind = "negative number" if box.text == NEGATIVE_MESSAGE else "not a whole number"
        self.journal.messages[kind] += 1
        return box.text

    def answer(self, box):
        way = self.rng.choice(sorted(self.answers))
        self.wait(box.active, "the message box to become active")
        self.journal.note(f"a message box says {box.text!r}")
        if self.answers[way] is None:
            self.click("the box's OK button", box.button_area("OK").random_point(self.rng))
        else:
            if way == "Alt+F4":
                # Sent to the calculator instead, it would end the program.
                active = self.active_window_title()
                self.journal.check(active == APPLICATION_TITLE,
                                   f'"{active}" is active, not the box')
            self.press(self.answers[way])
        self.journal.answers[way] += 1
        self.wait(lambda: not self.calculator.box_open(box),
                  f"the message box to close on {way}")
