"""Fails when docs/architecture.md names a file or folder that the tree does
not hold, so that the map never sends a reader to what is gone.

A name in backticks is a path when it has a folder or a source file's
extension. A path with a folder is read from the top of the tree (with "*"
as a wildcard); a bare file name in a column of the back ends' table must be
in that back end's folder, and elsewhere anywhere in the tree.

usage: check_map.py ROOT"""

import glob
import os
import re
import sys

MAP = os.path.join("docs", "architecture.md")
NAMED = re.compile(r"`([^`]+)`")
PATH = re.compile(r"[\w.*-]+(/[\w.*-]*)*")
EXTENSIONS = {".cpp", ".h", ".layout", ".html", ".cmake", ".txt", ".md", ".sh", ".py", ".tsv", ".js"}
# The back ends' table: its columns' headings and their folders.
BACK_END_FOLDERS = {"Qt": "toolkit/qt", "Win32": "toolkit/win32", "Web": "toolkit/web"}
SKIPPED_FOLDERS = {".git", "build"}


def is_path(name):
    return bool(PATH.fullmatch(name)) and ("/" in name or os.path.splitext(name)[1] in EXTENSIONS)


def files_by_name(root):
    names = set()
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [sub for sub in subfolders if sub not in SKIPPED_FOLDERS]
        names.update(files)
    return names


def named_paths(lines):
    """Each path the map names, with its line and the folder a bare name
    must be in (None for anywhere)."""
    columns = []
    for number, line in enumerate(lines, 1):
        cells = line.strip().strip("|").split("|") if line.startswith("|") else [line]
        if not line.startswith("|"):
            columns = []
        elif not columns:
            columns = [BACK_END_FOLDERS.get(cell.strip()) for cell in cells]
        for index, cell in enumerate(cells):
            folder = columns[index] if index < len(columns) else None
            for name in NAMED.findall(cell):
                if is_path(name):
                    yield number, name, folder


def missing(root, lines):
    anywhere = files_by_name(root)
    for number, name, folder in named_paths(lines):
        if "/" in name:
            found = glob.glob(os.path.join(root, name))
        elif folder:
            found = os.path.exists(os.path.join(root, folder, name))
        else:
            found = name in anywhere
        if not found:
            yield f"{MAP}:{number}: `{name}` is not in the tree" + (f" ({folder})" if folder else "")


def main(root):
    with open(os.path.join(root, MAP), encoding="utf-8") as text:
        problems = list(missing(root, text.read().splitlines()))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
