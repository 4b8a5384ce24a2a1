"""The consistency check of the calculator window, in the midst of random
input.

The program remembers the last entry that produced a temperature with the
scale and unit it was computed in; the result always shows "0" or that
temperature, and "degrees" shows exactly when the remembered scale is not
Kelvin. The memory is not shown, but a refused entry brings it back: the
entry then shows the wavelength and the groups the selections. So the
check reads the window, makes the program refuse a text, and judges what it
read before by what came back."""

from dataclasses import dataclass

from entry_texts import refused_text
from oracle import KELVIN, UNITS, format_temperature, message_for, temperature

ABOVE = "_NET_WM_STATE_ABOVE"
# Leaving the entry runs the calculation: by Tab, Shift+Tab, or a click on
# Calculate, whose press leaves the entry and whose release clicks.
WAYS_TO_LEAVE = ("Tab", "shift+Tab", "click Calculate")


@dataclass(frozen=True)
class Remembered:
    wavelength: int
    scale: int
    unit: int


class Checkpoint:

    def __init__(self, driver, separator):
        self.d = driver
        self._separator = separator

    def run(self):
        d = self.d
        d.settle()
        before = d.calculator.read()
        d.journal.note(f"checkpoint reads {before}")
        d.journal.check(before.scale is not None and before.unit is not None,
                        f"a group shows no single selection: {before}")
        self.check_windows(before)
        refused = refused_text(d.rng)
        texts = self.reject(refused)
        d.journal.check(texts[:1] == [message_for(refused)],
                        f"leaving the entry with {refused!r} gave the boxes {texts}")
        after = d.calculator.read()
        d.journal.note(f"checkpoint reads back {after}")
        remembered = self.remembered(after)
        self.judge(before, after, remembered)
        d.journal.checkpoints += 1

    def reject(self, refused):
        d = self.d
        d.click("entry Peak wavelength", d.calculator.targets["entry Peak wavelength"]
                .random_point(d.rng))
        d.settle()
        d.wait(d.calculator.entry_focused, "the focus in the entry")
        d.press("ctrl+a")
        d.type(refused)
        d.journal.check(d.settle() == [], "typing opened a box")
        way = d.rng.choice(WAYS_TO_LEAVE)
        if way == "click Calculate":
            d.click("button Calculate", d.calculator.targets["button Calculate"]
                    .random_point(d.rng))
        else:
            d.press(way)
        return d.settle()

    def remembered(self, after):
        d = self.d
        d.journal.check(after.entry.isdigit() and str(int(after.entry)) == after.entry
                        and int(after.entry) < 2**31,
                        f"the entry shows {after.entry!r} after a refusal, not a wavelength")
        d.journal.check(after.scale is not None and after.unit is not None,
                        f"a group shows no single selection: {after}")
        return Remembered(int(after.entry), after.scale, after.unit)

    def temperature_text(self, wavelength, scale, unit):
        return format_temperature(temperature(wavelength, unit, scale), self._separator)

    def judge(self, before, after, remembered):
        """The refusal put the remembered scale back first: when that changed
        the selection, it recalculated with the unit of that moment and
        remembered it, so the unit before stays unknown; otherwise it put the
        remembered unit back. A click on Calculate may then finish and run
        the calculation again (not when the box took the click's release):
        on what was just put back, it can only turn a "0" into the
        temperature, so either order is allowed for below. A recalculation
        shows the temperature, which may itself be "0"."""
        d = self.d
        w, scale, unit = remembered.wavelength, remembered.scale, remembered.unit
        shown_now = {"0"} if w == 0 else {"0", self.temperature_text(w, scale, unit)}
        if w == 0:
            shown_before = {"0"}
        elif before.scale == scale:
            shown_before = shown_now
        else:
            d.journal.check(unit == before.unit,
                            f"restoring the scale recalculated with {UNITS[unit]}, "
                            f"not with the unit then selected: {before} -> {after}")
            shown_before = {"0"} | {self.temperature_text(w, scale, any_unit)
                                    for any_unit in range(len(UNITS))}
        d.journal.check(before.result in shown_before,
                        f"the result showed {before.result!r}; remembered {remembered} allows "
                        f"only {sorted(shown_before)}")
        if w != 0 and before.scale != scale:
            # The restore recalculated, so its temperature shows even where
            # it truncates to "0".
            shown_after = {self.temperature_text(w, scale, unit)}
        else:
            shown_after = {before.result} | (shown_now - {"0"})
        d.journal.check(after.result in shown_now and after.result in shown_after,
                        f"after the refusal the result shows {after.result!r}, before it "
                        f"{before.result!r}; remembered {remembered}")
        for reading in (before, after):
            d.journal.check(reading.degrees_shown == (scale != KELVIN),
                            f'"degrees" shown: {reading.degrees_shown}; remembered {remembered}')

    def check_windows(self, reading):
        """What X shows of the windows agrees with the program's own state."""
        d = self.d
        x = d.x
        d.journal.check(x.windows("Pyrolune") == [d.window], "the calculator window is not shown")
        d.journal.check(x.windows("pyrolune") == [],
                        "a box is left open after it was answered")
        formulae = x.windows("Formulae")
        d.journal.check(len(formulae) == int(d.calculator.formulae_shown()),
                        f"{len(formulae)} formulae windows shown; AT-SPI says "
                        f"{d.calculator.formulae_shown()}")
        d.wait(lambda: (ABOVE in x.atoms(d.window, "_NET_WM_STATE")) == reading.stay_on_top,
               f"{ABOVE} to be {'set' if reading.stay_on_top else 'clear'} as the check box is")
