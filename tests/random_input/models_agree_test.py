"""The two halves of the random runs' model judge alike: the Windows
driver's judge (C++, asked through model_probe) and the desktop and web
runs' (Python, oracle.py) read one table of rules, but each reads it with
code of its own. On the texts both random users type, and on every pair of
edge texts, as the Windows user types one before or after another, they
must give the same value, refusal and results.

From the environment: PYROLUNE_MODEL_PROBE, the probe program."""

import os
import random
import subprocess
import unittest

from entry_texts import LIMITS, random_text, with_leading_tabs
from oracle import SCALES, UNITS, format_temperature, parse_whole_number, temperature

PROBE = os.environ.get("PYROLUNE_MODEL_PROBE", "")
SEED = 29
TEXTS = 20_000
# The edges of each rule: blanks, signs, prefixes, digits, the limits.
EDGES = ("", " ", "\t", "+", "-", "$", "0x", "0X", "x", "X", "%", "&", "7", "0", "ff", "1A", "g",
         ".", "0" * 254, "0" * 255) + LIMITS


def judged(entry):
    value = parse_whole_number(entry)
    if value is None:
        return "refused"
    results = [format_temperature(temperature(value, unit, scale), ",")
               for unit in range(len(UNITS)) for scale in range(len(SCALES))] if value > 0 else []
    return " ".join([str(value)] + results)


def probe(*arguments, given=""):
    return subprocess.run([PROBE, *arguments], input=given, capture_output=True, text=True,
                          check=True, timeout=60).stdout.split("\n")[:-1]


class ModelsAgree(unittest.TestCase):

    def test_both_judges_agree_on_every_text_either_user_types(self):
        rng = random.Random(SEED)
        texts = [random_text(rng) for _ in range(TEXTS)] + [with_leading_tabs(rng)
                                                            for _ in range(TEXTS // 10)]
        texts += probe("texts", str(SEED), str(TEXTS))
        texts += [first + second for first in EDGES for second in EDGES]
        answers = probe(given="".join(text + "\n" for text in texts))
        self.assertEqual(len(answers), len(texts))
        differing = [(text, answer, judged(text)) for text, answer in zip(texts, answers)
                     if answer != judged(text)]
        self.assertEqual(differing[:5], [], f"{len(differing)} of {len(texts)} texts judged "
                         "differently (text, C++, Python)")


if __name__ == "__main__":
    unittest.main()
