"""Writes the page's constants, a JavaScript library of one object per C++
enum (`$Key: {"Tab": 0, ...}`), so that the numbers the page's script and the
program exchange are the program's own. Fails when a script names an
enumerator the enums do not have (Report.Pressed for Report.MousePressed).

    python3 write_constants.py OUTPUT --enum HEADER:NAME... --script JS...

Paths are best given from the source folder: the headers' are written into
the library."""

import argparse
import re
import sys

ENUM = r"enum\s+class\s+{name}\s*(?::\s*[\w:]+\s*)?\{{(?P<body>[^}}]*)\}}"
ENUMERATOR = re.compile(r"^(?P<name>[A-Za-z_]\w*)\s*(?:=\s*(?P<value>\w+))?$")


def without_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def enumerators(header_text, name):
    """The enumerators of `enum class name` in order, with their values."""
    found = re.search(ENUM.format(name=re.escape(name)), without_comments(header_text))
    if not found:
        raise ValueError(f"no enum class {name}")
    values = {}
    following = 0
    for entry in filter(None, (part.strip() for part in found["body"].split(","))):
        parsed = ENUMERATOR.match(entry)
        if not parsed:
            raise ValueError(f"{name}: cannot read the enumerator '{entry}'")
        value = int(parsed["value"].rstrip("uU"), 0) if parsed["value"] else following
        values[parsed["name"]] = value
        following = value + 1
    return values


def unknown_uses(script_text, enums):
    """The Enum.Name of a script that name no enumerator of `enums`."""
    pattern = r"\b({})\.(\w+)".format("|".join(map(re.escape, enums)))
    return sorted({f"{enum}.{name}" for enum, name in re.findall(pattern, script_text)
                   if name not in enums[enum]})


def library(enums, sources):
    items = ",\n".join(f"  ${name}: {{{', '.join(f'{key}: {value}' for key, value in values.items())}}}"
                       for name, values in enums.items())
    return (f"// Written by write_constants.py from {', '.join(sources)}: change the enums there.\n"
            f"mergeInto(LibraryManager.library, {{\n{items}\n}});\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--enum", action="append", default=[], metavar="HEADER:NAME")
    parser.add_argument("--script", action="append", default=[])
    arguments = parser.parse_args()
    enums = {}
    sources = []
    try:
        for wanted in arguments.enum:
            header, name = wanted.rsplit(":", 1)
            with open(header, encoding="utf-8") as file:
                enums[name] = enumerators(file.read(), name)
            sources.append(f"{header} {name}")
    except ValueError as error:
        sys.exit(f"write_constants.py: {error}")
    unknown = []
    for script in arguments.script:
        with open(script, encoding="utf-8") as file:
            unknown += [f"{script}: {use}" for use in unknown_uses(file.read(), enums)]
    if unknown:
        sys.exit("write_constants.py: no such enumerator in the C++ enums:\n  " + "\n  ".join(unknown))
    with open(arguments.output, "w", encoding="utf-8") as written:
        written.write(library(enums, sources))


if __name__ == "__main__":
    main()
