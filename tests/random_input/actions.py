"""The random user: each action sends a few keys, characters or clicks to
the program the way a person would, settling after each step that may open
a message box. The main loop settles after every action."""

from entry_texts import random_text, with_leading_tabs
from screen import random_target

ARROWS = ("Up", "Down", "Left", "Right")
# The calculator's tab stops after the entry, in their order.
TAB_STOPS_AFTER_ENTRY = ("Calculate", "Stay on top", "Temperature scale", "Formulae",
                         "Wavelength unit")


def click_calculator(d, rng, name=None):
    """Settles after the click: the window manager holds it until it has
    activated the window, and keys sent meanwhile would go to whichever
    window had the focus before, differently from run to run."""
    targets = d.calculator.targets
    if name is None:
        name, point = random_target(targets, rng)
    else:
        point = targets[name].random_point(rng)
    d.click(name, point)
    d.settle()


def type_into_entry(d, rng):
    """Clicks the entry first, mostly, and selects all before typing, mostly;
    otherwise the text lands where the caret or the focus is."""
    if rng.random() < 0.85:
        click_calculator(d, rng, "entry Peak wavelength")
    if rng.random() < 0.7:
        d.press("ctrl+a")
    d.type(random_text(rng))


def edit_entry_as_screen_reader(d, rng):
    d.edit_entry(with_leading_tabs(rng) if rng.random() < 0.7 else random_text(rng))


def empty_entry(d, rng):
    click_calculator(d, rng, "entry Peak wavelength")
    d.press("ctrl+a", "BackSpace")


def tab(d, rng):
    d.press(rng.choice(("Tab", "shift+Tab")))


def click_anything(d, rng):
    click_calculator(d, rng)


def arrows_in_a_group(d, rng):
    """Clicks a group item, which focuses it, then walks with the arrows."""
    click_calculator(d, rng, rng.choice([item.name for item in
                                         d.calculator.scales + d.calculator.units]))
    for _ in range(rng.randint(1, 4)):
        d.press(rng.choice(ARROWS))
        d.settle()


def arrow_anywhere(d, rng):
    d.press(rng.choice(ARROWS))


def space_or_enter(d, rng):
    d.press(rng.choice(("space", "Return")))


def press_a_tab_stop(d, rng):
    """Tabs from the entry to a control, then presses Space or Enter on it."""
    click_calculator(d, rng, "entry Peak wavelength")
    for _ in range(rng.randint(1, len(TAB_STOPS_AFTER_ENTRY))):
        d.press("Tab")
        d.settle()
    d.press(rng.choice(("space", "Return")))


def toggle_stay_on_top(d, rng):
    click_calculator(d, rng, "check box Stay on top")


def open_formulae(d, rng):
    click_calculator(d, rng, "button Formulae")


def close_formulae(d, rng):
    """Closes it once it is active, with Alt+F4 on the desktop: to the
    calculator that would end the program."""
    if not d.calculator.formulae_shown():
        return
    if not d.calculator.formulae_active():
        _activate_formulae(d, rng)
        d.settle()
    if d.active_window_title() == "Formulae":
        d.close_active_window()


def type_into_memo(d, rng):
    if not d.calculator.formulae_shown():
        return
    memo = "memo 4"  # the editable one, last in the window's order
    d.click(f"formulae {memo}", d.calculator.formulae_targets()[memo].random_point(rng))
    d.settle()
    d.type("".join(rng.choice("0123456789 abcxyz+-=") for _ in range(rng.randint(1, 20))))


def switch_windows(d, rng):
    if not d.calculator.formulae_shown():
        return
    if d.calculator.formulae_active():
        if rng.random() < 0.5:
            d.activate(d.window, "calculator")
        else:
            click_calculator(d, rng, rng.choice(("label Peak wavelength", "label Temperature",
                                                 "label Pyrolune team, 2026", "panel")))
    else:
        _activate_formulae(d, rng)


def _activate_formulae(d, rng):
    if rng.random() < 0.5:
        d.activate(d.formulae_window(), "formulae")
    else:
        name, point = random_target(d.calculator.formulae_targets(), rng)
        d.click(f"formulae {name}", point)


# Each action with its weight.
ACTIONS = ((type_into_entry, 24), (edit_entry_as_screen_reader, 3), (empty_entry, 2), (tab, 10),
           (click_anything, 22), (arrows_in_a_group, 8), (arrow_anywhere, 3),
           (space_or_enter, 5), (press_a_tab_stop, 6), (toggle_stay_on_top, 3),
           (open_formulae, 3), (close_formulae, 3), (type_into_memo, 3), (switch_windows, 4))


def random_action(rng):
    actions, weights = zip(*ACTIONS)
    return rng.choices(actions, weights)[0]
