"""What assistive technology is given by the page in headless Chromium
(Accessibility.getFullAXTree): the controls' roles, the layouts' names and
state, a new result told through the page's one polite live region, and only
the box while a box is up."""

import unittest

import page_test
from page_test import CALCULATOR, FORMULAE_BUTTON
from page_test import APPLICATION_TITLE, OnPage

setUpModule = page_test.setUpModule
tearDownModule = page_test.tearDownModule

# Role, name, then properties the node must have, of the calculator window.
CALCULATOR_NODES = (
    ("region", "Pyrolune", {}),
    ("textbox", "Peak wavelength", {"focused": True}),
    # Not live itself: it leaves the tree while a box is up, and its coming
    # back would be told as new.
    ("status", "Temperature", {"live": None}),
    ("button", "Calculate", {}),
    ("button", "Formulae", {}),
    ("checkbox", "Stay on top", {"checked": "false"}),
    ("radiogroup", "Temperature scale", {}),
    ("radio", "Kelvin", {"checked": "true"}),
    ("radio", "Celsius", {"checked": "false"}),
    ("radio", "Farenheight", {"checked": "false"}),
    ("radiogroup", "Wavelength unit", {}),
    ("radio", "Angstroms", {"checked": "true"}),
    ("radio", "Nanometers", {"checked": "false"}),
)
# The roles of the windows' own parts and the page's link, none of which may
# show behind a box.
WINDOW_ROLES = {"region", "textbox", "status", "button", "checkbox", "radiogroup", "radio",
                "link"}
# The formulae window's fields, each named for what it holds.
FORMULA_FIELDS = ("Calculation of temperature (in Kelvin)", "Conversion from Kelvin to Celsius",
                  "Conversion from Kelvin to Farenheight",
                  "Conversion from Nanometers to Angstroms")


class AccessibilityTree(OnPage):

    def tree(self):
        self.page.cdp("Accessibility.enable")
        return self.page.cdp("Accessibility.getFullAXTree")["nodes"]

    def nodes(self):
        found = []
        for node in self.tree():
            if node.get("ignored"):
                continue
            properties = {entry["name"]: entry["value"].get("value")
                          for entry in node.get("properties", [])}
            found.append((node["role"]["value"], node.get("name", {}).get("value", ""),
                          properties, node))
        return found

    def find(self, role, name):
        matches = [node for node in self.nodes() if node[:2] == (role, name)]
        self.assertEqual(len(matches), 1, f"{role} '{name}'")
        return matches[0]

    def test_controls_have_their_roles_names_and_state(self):
        for role, name, wanted in CALCULATOR_NODES:
            with self.subTest(f"{role} {name}"):
                _, _, properties, _ = self.find(role, name)
                for key, value in wanted.items():
                    self.assertEqual(properties.get(key), value, key)

    def live_texts(self):
        """The text of each live region of the page, in the tree's order."""
        nodes = self.nodes()
        return [[text for role, text, _, child in nodes if role == "StaticText"
                 and child.get("parentId") == node["nodeId"]]
                for _, _, properties, node in nodes if properties.get("live") == "polite"]

    def test_the_result_is_told_as_it_changes(self):
        self.enter("5000")
        self.assertEqual(self.live_texts(), [["Temperature 5,796"]])
        # The focus stays where the user moved it.
        self.assertEqual(self.page.focused(), "Button1")

    def test_the_formula_fields_have_distinct_names(self):
        self.page.click_in(CALCULATOR.title, FORMULAE_BUTTON)
        self.page.wait_for_visible("Formulae")
        # Each name once: the tree's order, the layouts' creation order.
        names = [name for role, name, _, _ in self.nodes() if role == "textbox"]
        self.assertEqual(names, ["Peak wavelength", *FORMULA_FIELDS])

    def test_only_the_box_while_a_box_is_up(self):
        self.enter("abc")
        self.page.wait_for_box()
        windows = [(role, name) for role, name, _, _ in self.nodes() if role in WINDOW_ROLES]
        self.assertEqual(windows, [("button", "OK")])
        self.assertEqual(self.live_texts(), [[]], "a result told while the box is up")
        _, _, properties, node = self.find("dialog", APPLICATION_TITLE)
        self.assertTrue(properties.get("modal"))
        # Its message is its own text, read with it as it takes the focus.
        _, _, _, text = self.find("StaticText", "abc is not a valid whole number")
        self.assertIn(node["nodeId"], self.ancestors(text))

    def ancestors(self, node):
        parents = {found["nodeId"]: found.get("parentId") for found in self.tree()}
        chain, parent = [], node.get("parentId")
        while parent:
            chain.append(parent)
            parent = parents.get(parent)
        return chain


if __name__ == "__main__":
    unittest.main()
