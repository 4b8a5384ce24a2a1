"""What the random runs know of the calculator's windows in no platform's
terms: where a control lies, what the calculator window tells at one
moment, and how the random user aims."""

from dataclasses import dataclass

from rules import text

# The message boxes' caption: the program's name.
APPLICATION_TITLE = text("box caption")
# The "degrees" label starts hidden, with no place on the screen: its place
# in the calculator's client area, from ui/Unit1.layout.
DEGREES_IN_CLIENT_AREA = (269, 102, 45, 15)


@dataclass(frozen=True)
class Area:
    left: int
    top: int
    width: int
    height: int

    def random_point(self, rng):
        """A point well inside, as a user aims; a thin rule takes its middle."""
        def inside(start, size):
            margin = 2 if size > 6 else size // 2
            return start + rng.randint(margin, max(size - 1 - margin, margin))
        return inside(self.left, self.width), inside(self.top, self.height)


@dataclass(frozen=True)
class Reading:
    """What the calculator window tells at one moment."""
    entry: str
    result: str
    degrees_shown: bool
    scale: int  # index into SCALES; None unless exactly one item is checked
    unit: int
    stay_on_top: bool


def random_target(targets, rng):
    name = rng.choice(sorted(targets))
    return name, targets[name].random_point(rng)
