"""Where the text lies in a picture of part of a window: the ink of its
glyphs on the window's light grey, found by colour alone (X does not expose
the texts)."""

from dataclasses import dataclass


@dataclass(frozen=True)
class InkBox:
    """Columns and rows, both ends included, relative to the picture."""
    left: int
    top: int
    right: int
    bottom: int

    @property
    def width(self):
        return self.right - self.left + 1

    @property
    def height(self):
        return self.bottom - self.top + 1


def dark(pixel):
    """Black or blue text: little red and green, whatever the blue."""
    red, green, _ = pixel
    return red < 100 and green < 100


class Picture:
    """RGB pixels, three bytes each, row after row, as X gives them."""

    def __init__(self, rgb, width, height):
        assert len(rgb) == 3 * width * height, "a picture of another size"
        self._rgb = rgb
        self.width = width
        self.height = height

    def pixel(self, x, y):
        start = 3 * (y * self.width + x)
        return tuple(self._rgb[start:start + 3])

    def ink(self, left=0, top=0, width=None, height=None, is_ink=dark):
        """The box round the ink in a part of the picture, relative to the
        picture; None where there is none."""
        right = left + (self.width - left if width is None else width)
        bottom = top + (self.height - top if height is None else height)
        found = [(x, y) for y in range(max(top, 0), min(bottom, self.height))
                 for x in range(max(left, 0), min(right, self.width))
                 if is_ink(self.pixel(x, y))]
        if not found:
            return None
        columns = [x for x, _ in found]
        rows = [y for _, y in found]
        return InkBox(min(columns), min(rows), max(columns), max(rows))

    def last_glyph(self, box):
        """The ink of the rightmost glyph inside `box`: from its right end to
        the first column without ink."""
        left = box.right
        while left > box.left and self.ink(left - 1, box.top, 1, box.height) is not None:
            left -= 1
        return self.ink(left, box.top, box.right - left + 1, box.height)
