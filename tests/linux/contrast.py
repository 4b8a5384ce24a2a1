"""The contrast ratio of two colours as WCAG 2.2 defines it, from 1 (the
same) to 21 (black on white), for colours read from a screen as 8-bit sRGB
(red, green, blue)."""

# The least contrast ratio of ordinary text.
LEAST_TEXT_CONTRAST = 4.5


def relative_luminance(pixel):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    red, green, blue = (linear(channel) for channel in pixel)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((relative_luminance(first), relative_luminance(second)),
                             reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def face_and_ink(pixels):
    """The face is the commonest colour of a picture of text; the ink is the
    colour that stands out from it most: the inside of the glyphs, where no
    edge is smoothed."""
    counts = {}
    for pixel in pixels:
        counts[pixel] = counts.get(pixel, 0) + 1
    face = max(counts, key=counts.get)
    return face, max(counts, key=lambda pixel: contrast(pixel, face))


def describe(face, ink):
    return f"ink #{bytes(ink).hex()} on face #{bytes(face).hex()}: {contrast(ink, face):.2f}:1"
