"""The page's constants as write_constants.py reads them from the C++ enums,
and its refusal of a script that names an enumerator the enums lack."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(__file__), "..", "..")
sys.path.insert(0, os.path.join(SOURCE, "toolkit", "web"))

import write_constants  # noqa: E402

HEADER = """
// enum class Plain { Z };
enum class Plain { A, B, C };
enum class Numbered : unsigned {
  First = 3,  // a comment
  Second,
  Masked = 0xFF000000u,
  /* between */ Last,
};
"""


class Enumerators(unittest.TestCase):

    def test_values_as_cpp_gives_them(self):
        cases = (
            ("Plain", {"A": 0, "B": 1, "C": 2}),
            ("Numbered", {"First": 3, "Second": 4, "Masked": 0xFF000000, "Last": 0xFF000001}),
        )
        for name, values in cases:
            with self.subTest(name):
                self.assertEqual(write_constants.enumerators(HEADER, name), values)

    def test_an_enum_it_cannot_read_is_an_error(self):
        for header, name in ((HEADER, "Missing"), ("enum class Odd { A = B + 1 };", "Odd")):
            with self.subTest(name), self.assertRaises(ValueError):
                write_constants.enumerators(header, name)

    def test_names_no_enumerator_of_the_enums(self):
        enums = {"Key": {"Tab": 0, "F6": 7}, "Report": {"KeyPressed": 4}}
        script = ("var keys = {Tab: Key.Tab, F6: Key.F6, Up: Key.Up};\n"
                  "deliver({kind: Report.KeyPresed, key: event.Keys.Tab});")
        self.assertEqual(write_constants.unknown_uses(script, enums),
                         ["Key.Up", "Report.KeyPresed"])


class Library(unittest.TestCase):
    """The program's own enums and scripts, as the build runs it."""

    def run_writer(self, *scripts):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        output = os.path.join(folder, "page_constants.js")
        arguments = [sys.executable, os.path.join(SOURCE, "toolkit", "web", "write_constants.py"),
                     output, "--enum=toolkit/input.h:Key", "--enum=toolkit/web/reports.h:Report"]
        arguments += [f"--script={script}" for script in scripts]
        done = subprocess.run(arguments, cwd=SOURCE, capture_output=True, text=True)
        return done, output

    def test_the_library_gives_the_enums_to_emscripten(self):
        done, output = self.run_writer("toolkit/web/control_window.js")
        self.assertEqual(done.returncode, 0, done.stderr)
        # The library run as Emscripten runs one: what it adds, as JSON.
        reader = ("var LibraryManager = {library: {}};"
                  "function mergeInto(library, items) { Object.assign(library, items); }"
                  f"eval(require('fs').readFileSync({json.dumps(output)}, 'utf8'));"
                  "console.log(JSON.stringify(LibraryManager.library));")
        added = json.loads(subprocess.check_output([shutil.which("node") or "nodejs", "-e", reader]))
        self.assertEqual(added["$Key"]["F6"], 7)
        self.assertEqual(added["$Key"]["Escape"], 8)
        self.assertEqual(added["$Report"]["ApplicationActivated"], 10)

    def test_a_script_naming_a_missing_enumerator_fails_the_build(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        script = os.path.join(folder, "page.js")
        with open(script, "w", encoding="utf-8") as file:
            file.write("deliver({kind: Report.KeyPressed, key: Key.Home});\n")
        done, output = self.run_writer(script)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("Key.Home", done.stderr)
        self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    unittest.main()
