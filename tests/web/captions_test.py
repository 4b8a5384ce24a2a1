"""Every label of both windows shows its whole caption in the page, judged by
the pixels of a screenshot: the ink in the columns from the label to the
first windowed control over it (or the window's edge) is as wide as the
caption drawn alone in the label's font, glyph for glyph, so none of it lies
beneath the control. At the page's own styles, and with the text spacing of WCAG 2.2's
success criterion 1.4.12 applied by the user once the program runs, as a
bookmarklet or an extension applies it.

PYROLUNE_SITE is the folder the build makes."""

import base64
import json
import time
import unittest

import page_test
from png import png_pixels
from bidi import SECONDS
from web_page import RunningPage

# The page served and one browser for the module, as for the page's tests.
setUpModule = page_test.setUpModule
tearDownModule = page_test.tearDownModule

# The windows' labels, by the names their layouts give them.
LABELS = (("Pyrolune", ("Label1", "Label2", "lblTemperature", "lblDegrees", "Label3")),
          ("Formulae", ("Label1", "Label2", "Label3")))
# The captions of the windows' buttons, check boxes and radio items, by their
# controls' names and the item (-1 for the control's own caption).
CONTROL_CAPTIONS = (("Pyrolune", (("Button1", -1), ("Button2", -1), ("CheckBox1", -1),
                                  ("RadioGroup1", 0), ("RadioGroup1", 1), ("RadioGroup1", 2),
                                  ("RadioGroup2", 0), ("RadioGroup2", 1))),
                    ("Formulae", ()))
# WCAG 1.4.12's spacing, as its understanding document's test applies it.
TEXT_SPACING = ("* { line-height: 1.5 !important; letter-spacing: 0.12em !important;"
                " word-spacing: 0.16em !important; }"
                " p { margin-bottom: 2em !important; }")
CELSIUS_ITEM = (110, 100)
ENTRY = (245, 33)
FORMULAE_BUTTON = (137, 171)


def ink(rows, face):
    """The first and last column with ink and the runs of columns with ink
    (its glyphs); None without ink."""
    columns = [any(sum(abs(a - b) for a, b in zip(row[x], face)) > 192 for row in rows)
               for x in range(len(rows[0]))]
    if not any(columns):
        return None
    runs = sum(1 for x, inked in enumerate(columns) if inked and (x == 0 or not columns[x - 1]))
    return columns.index(True), len(columns) - 1 - columns[::-1].index(True), runs


# The colour labels lie on: that of the nearest element that paints one.
FACE = """(function face(element) {
  const colour = getComputedStyle(element).backgroundColor;
  return colour === "rgba(0, 0, 0, 0)" && element.parentElement
    ? face(element.parentElement) : colour;
})"""

# Where a label's text may show, in the page's pixels: its rows, and the
# columns of its box up to the nearest windowed control over those rows (from
# the edge its text keeps to) or the client area's edge.
FREE_RUN = """(function (frame, name, labels) {
  const client = frame.pyroluneClient;
  const label = client.querySelector(`[data-name="${name}"]`);
  const area = client.getBoundingClientRect();
  const box = label.getBoundingClientRect();
  const right = getComputedStyle(label).textAlign === "right";
  const anchor = right ? box.right - 1 : box.left;
  let from = area.left, to = area.right;
  for (const other of client.querySelectorAll(":scope > [data-name]")) {
    const cover = other.getBoundingClientRect();
    if (labels.includes(other.dataset.name) || other.hidden || cover.bottom <= box.top ||
        cover.top >= box.bottom) continue;
    if (cover.right <= anchor) from = Math.max(from, cover.right);
    else to = Math.min(to, cover.left);
  }
  const left = Math.max(from, box.left), width = Math.min(to, box.right) - left;
  return {x: left, y: box.top, width: width, height: box.height,
          face: (""" + FACE + """)(client), text: label.textContent};
})"""

# The element a caption is drawn in: a label, a button, the text beside a
# check box's square or a radio item's circle; and the box it must keep to.
CAPTION = """(function (frame, name, item) {
  const control = frame.pyroluneClient.querySelector(`[data-name="${name}"]`);
  const box = item === null || item < 0 ? control : control.querySelectorAll("[data-item]")[item];
  return {box: box, caption: item === null ? control : box.querySelector("label") || box};
})"""

# Where a control's caption may show, in the page's pixels: its element
# within the inside of the control's (or the item's) box, borders left out.
CAPTION_RUN = """(function (frame, name, item) {
  const {box, caption} = (""" + CAPTION + """)(frame, name, item);
  const inside = element => {
    const edge = element.getBoundingClientRect();
    return {left: edge.left + element.clientLeft, top: edge.top + element.clientTop,
            right: edge.left + element.clientLeft + element.clientWidth,
            bottom: edge.top + element.clientTop + element.clientHeight};
  };
  const room = inside(box), own = caption === box ? room : caption.getBoundingClientRect();
  const left = Math.max(room.left, own.left), top = Math.max(room.top, own.top);
  return {x: left, y: top, width: Math.min(room.right, own.right) - left,
          height: Math.min(room.bottom, own.bottom) - top,
          face: (""" + FACE + """)(caption), text: caption.textContent};
})"""

# The caption drawn alone, in its font, on the face it lies on, with
# room all round; its place in the page.
ALONE = """(function (frame, name, item) {
  const label = (""" + CAPTION + """)(frame, name, item).caption;
  const style = getComputedStyle(label);
  const alone = document.createElement("div");
  alone.id = "pyrolune-test-alone";
  alone.textContent = label.textContent;
  // At the fraction of a pixel its text starts at in the page (a centred
  // caption's may not start on a whole one), so that it is inked alike.
  const text = document.createRange();
  text.selectNodeContents(label);
  const start = text.getBoundingClientRect().left;
  alone.style.cssText = `position: fixed; left: ${start - Math.floor(start)}px; top: 0; ` +
                        "z-index: 2147483647; white-space: pre; padding: 8px 16px";
  for (const property of ["fontFamily", "fontSize", "fontWeight", "color"]) {
    alone.style[property] = style[property];
  }
  alone.style.background = (""" + FACE + """)(label);
  document.body.append(alone);
  const box = alone.getBoundingClientRect();
  return {x: box.left, y: box.top, width: box.width, height: box.height};
})"""


class Captions(unittest.TestCase):

    def setUp(self):
        self.page = RunningPage(page_test.browser, page_test.site.url, "en-US")
        self.addCleanup(self.page.close)
        self.addCleanup(lambda: self.assertEqual(self.page.console_errors(), []))
        # Every label on show: a Celsius result brings "degrees".
        self.page.click_in("Pyrolune", ENTRY)
        self.page.select_all()
        self.page.type("5000")
        self.page.click_in("Pyrolune", CELSIUS_ITEM)
        self.page.wait_for("document.querySelector('[data-name=lblDegrees]').hidden === false",
                           "degrees to show")
        self.page.click_in("Pyrolune", FORMULAE_BUTTON)
        self.page.wait_for_visible("Formulae")

    def test_every_caption_whole_at_the_pages_styles(self):
        self.assertCaptionsWhole()

    def test_every_caption_whole_with_the_users_text_spacing(self):
        self.page.js("(s => { s.textContent = " + json.dumps(TEXT_SPACING) + ";"
                     " document.head.append(s); })(document.createElement('style'))")
        self.assertCaptionsWhole()

    def assertCaptionsWhole(self):
        labels = {title: names for title, names in LABELS}
        rows = [(title, name, None) for title, names in LABELS for name in names]
        rows += [(title, name, item) for title, captions in CONTROL_CAPTIONS
                 for name, item in captions]
        for title, name, item in rows:
            with self.subTest(f"{title} {name}" + ("" if item is None else f" {item}")):
                # The page fits its captions again once the styles have
                # changed their text; what they show is judged after.
                deadline = time.monotonic() + SECONDS
                while True:
                    fault = self.fault(title, name, item, labels[title])
                    if fault is None or time.monotonic() > deadline:
                        break
                    time.sleep(0.1)
                self.assertIsNone(fault)

    def fault(self, title, name, item, names):
        frame = self.page.frame(title)
        if item is None:
            free = self.page.js(
                f"{FREE_RUN}({frame}, {json.dumps(name)}, {json.dumps(list(names))})")
        else:
            free = self.page.js(f"{CAPTION_RUN}({frame}, {json.dumps(name)}, {item})")
        face = tuple(int(part) for part in free["face"][free["face"].index("(") + 1:-1]
                     .split(",")[:3])
        shown = self.ink_at(free, face)
        alone_place = self.page.js(
            f"{ALONE}({frame}, {json.dumps(name)}, {json.dumps(item)})")
        try:
            alone = self.ink_at(alone_place, face)
        finally:
            self.page.js("document.getElementById('pyrolune-test-alone').remove()")
        caption = f"\"{free['text']}\""
        if shown is None or alone is None:
            return f"{caption}: no ink"
        if shown[2] != alone[2] or shown[1] - shown[0] != alone[1] - alone[0]:
            return (f"{caption}: {shown[2]} glyphs and {shown[1] - shown[0] + 1} columns shown,"
                    f" {alone[2]} and {alone[1] - alone[0] + 1} drawn alone")
        return None

    def ink_at(self, place, face):
        shot = self.page.screenshot((place["x"], place["y"], place["width"], place["height"]))
        return ink(png_pixels(base64.b64decode(shot)), face)


if __name__ == "__main__":
    unittest.main()
