"""Writes the page's index.html and its cut fonts into the site folder: the
page as it is in the source, with the font faces (the cut font for the
characters the windows draw, the font itself for any other) and the words
about the font filled in.

    python3 make_page.py SITE_FOLDER INDEX_HTML FONT_FOLDER TEXT_SOURCE..."""

import os
import sys

import font_notice
import subset_fonts

FACES = (("Regular", "normal"), ("Bold", "bold"))
FULL_FAMILY = "Liberation Sans"


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def face_rule(family, weight, url, form, characters):
    return (f'@font-face {{ font-family: "{family}"; font-weight: {weight}; '
            f'src: url("{url}") format("{form}"); '
            f"unicode-range: {subset_fonts.unicode_range(characters)}; }}")


def write_faces(site, font_folder, wanted, origin):
    """Writes the cut fonts; returns their CSS and the full fonts', each
    face for the characters the other lacks, so that a page loads the full
    font only for a character beyond the cut."""
    rules = []
    for style, weight in FACES:
        full = os.path.join(font_folder, f"LiberationSans-{style}.ttf")
        font, cut_characters = subset_fonts.cut(full, wanted, origin)
        name = f"{subset_fonts.FILE_STEM}-{style}.woff2"
        font.save(os.path.join(site, name))
        rules.append(face_rule(subset_fonts.NAME, weight, name, "woff2", cut_characters))
        rest = subset_fonts.held_characters(full) - cut_characters
        rules.append(face_rule(FULL_FAMILY, weight, os.path.basename(full), "truetype", rest))
    return "\n".join(rules)


def fill(text, marker, value):
    if marker not in text:
        raise SystemExit(f"make_page.py: the page has no {marker}")
    return text.replace(marker, value)


def main():
    site, page, font_folder, *sources = sys.argv[1:]
    text = read(page)
    regular = os.path.join(font_folder, "LiberationSans-Regular.ttf")
    notice = font_notice.notice(regular)
    wanted = subset_fonts.wanted_characters([read(source) for source in sources] + [notice])
    faces = write_faces(site, font_folder, wanted, font_notice.origin(regular))
    text = fill(text, "@FONT_FACES@", faces)
    text = fill(text, "@FONT_NOTICE@", notice)
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as written:
        written.write(text)


if __name__ == "__main__":
    main()
