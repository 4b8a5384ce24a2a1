"""Writes the page's index.html into the site folder: the page as it is in
the source, with the words about the font it ships filled in.

    python3 make_page.py INDEX_HTML FONT_TTF OUTPUT_HTML"""

import sys

import font_notice

MARKER = "@FONT_NOTICE@"


def main():
    page, font, output = sys.argv[1:4]
    with open(page, encoding="utf-8") as source:
        text = source.read()
    if MARKER not in text:
        raise SystemExit(f"make_page.py: {page} has no {MARKER}")
    with open(output, "w", encoding="utf-8") as written:
        written.write(text.replace(MARKER, font_notice.notice(font)))


if __name__ == "__main__":
    main()
