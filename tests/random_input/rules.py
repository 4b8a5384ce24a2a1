"""The rules every random run holds the program to, read from rules.tsv
beside this file, which the Windows driver builds in as well."""

import os

_ESCAPES = {"\\s": " ", "\\t": "\t"}


def _field(text):
    for escape, character in _ESCAPES.items():
        text = text.replace(escape, character)
    return text


def read_rules(path=os.path.join(os.path.dirname(__file__), "rules.tsv")):
    """Each rule's name with the rows of fields that follow it."""
    rules = {}
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                name, *fields = line.split("\t")
                rules.setdefault(name, []).append([_field(field) for field in fields])
    return rules


_RULES = read_rules()


def row(name):
    """The fields of a rule given once."""
    (fields,) = _RULES[name]
    return fields


def rows(name):
    return _RULES[name]


def text(name):
    (field,) = row(name)
    return field


def number(name):
    return int(text(name))


def numbers(name):
    return tuple(int(field) for field in row(name))
