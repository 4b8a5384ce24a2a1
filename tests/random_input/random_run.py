"""The run itself, whatever drives the program: its seed, and random actions
with a checkpoint at intervals and at the end."""

import os
import random
import sys
import time

from actions import random_action

# About every five seconds.
CHECKPOINT_ACTIONS = 150


def seed_of_this_run(seconds):
    """PYROLUNE_RANDOM_SEED replays a run; a new seed is printed."""
    given = os.environ.get("PYROLUNE_RANDOM_SEED")
    seed = int(given) if given else random.SystemRandom().randrange(2**32)
    print(f"random input for {seconds:g} s, seed {seed}", file=sys.stderr, flush=True)
    return seed


def send_random_input(driver, checkpoint, seconds):
    """Checkpoints come after a number of actions, not of seconds, so that
    a seed replays the same run however fast the machine is."""
    deadline = time.monotonic() + seconds
    actions = 0
    while True:
        if actions % CHECKPOINT_ACTIONS == 0 or time.monotonic() >= deadline:
            checkpoint.run()
        if time.monotonic() >= deadline:
            return
        action = random_action(driver.rng)
        driver.journal.note(action.__name__)
        action(driver, driver.rng)
        driver.settle()
        actions += 1
