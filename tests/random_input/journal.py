"""What a run did, kept so that a failure tells how to replay it and what
led up to it: the seed, the number of each event sent, the last actions and
the program's output."""

import collections

LAST_ACTIONS = 30


class RunFailure(AssertionError):
    pass


class Journal:

    def __init__(self, seed, program):
        self.seed = seed
        self._program = program
        self.events = 0
        self.checkpoints = 0
        self.answers = collections.Counter()  # by the way each box was answered
        self.messages = collections.Counter()  # by what each box said
        self._actions = collections.deque(maxlen=LAST_ACTIONS)

    def sent(self, description, events=1):
        """Records an action of `events` input events (keys, characters,
        clicks, edits) about to be sent."""
        self.events += events
        self._actions.append(f"#{self.events}: {description}")

    def program_running(self):
        return self._program.running()

    def note(self, description):
        self._actions.append(f"   {description}")

    def fail(self, problem):
        raise RunFailure(
            f"{problem}\n"
            f"seed {self.seed} (replay: PYROLUNE_RANDOM_SEED={self.seed}), "
            f"at event {self.events}, after {self.checkpoints} checkpoints\n"
            f"last actions:\n  " + "\n  ".join(self._actions) +
            f"\nprogram output:\n{self._program.output()}")

    def check(self, condition, problem):
        if not condition:
            self.fail(problem)

    def summary(self):
        answers = ", ".join(f"{way} {count}" for way, count in sorted(self.answers.items()))
        messages = ", ".join(f"{kind} {count}" for kind, count in sorted(self.messages.items()))
        return (f"seed {self.seed}: {self.events} events sent, {self.checkpoints} checkpoints "
                f"passed, {sum(self.answers.values())} message boxes answered ({answers}); "
                f"they said: {messages}")
