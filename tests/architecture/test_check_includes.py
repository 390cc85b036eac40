#!/usr/bin/env python3
"""The include checker on small source trees: what it accepts and what it refuses."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_includes  # noqa: E402

TABLE = """# Architecture

## Layers

| row | library | may include |
|---|---|---|
| `app` | quillmark | `ui`, `framework/core`, `Qt` |
| `ui` | quillmark_ui | `resources/StringResources`, `model`, `framework/core`, `Qt` |
| `resources` | quillmark_resources | `resources/StringResources`, `framework/core` |
| `resources/StringResources` | quillmark_strings | `framework/core` |
| `model` | quillmark_model | `framework/core` |
| `framework/core` | quillmark_framework_core | the C++ library |

## Folders

| `model` | not a rule: outside the layer table | `ui` |
"""

# The includer, its include line (the file's second line), and what follows the includer's path
# in the refusal (None: accepted).
CASES = [
    ("model/A.cpp", '#include "framework/core/B.h"', None),
    ("model/A.cpp", '#include "model/B.h"', None),
    ("model/A.cpp", '#include "B.h"', None),
    ("ui/A.cpp", '#include "model/B.h"', None),
    ("ui/A.cpp", "#include <QWidget>", None),
    ("ui/A.cpp", "#include <QtCore/qglobal.h>", None),
    ("ui/A.cpp", '#include "resources/StringResources.h"', None),
    ("model/A.cpp", "#include <vector>", None),
    ("app/A.cpp", '  #  include "ui/B.h"', None),
    ("model/A.cpp", '#include "ui/B.h"', ':2: "ui/B.h": model may not include ui'),
    ("framework/core/A.cpp", '#include "model/B.h"',
     ':2: "model/B.h": framework/core may not include model'),
    ("app/A.cpp", '#include "model/B.h"', ':2: "model/B.h": app may not include model'),
    ("ui/A.cpp", '#include "resources/B.h"', ':2: "resources/B.h": ui may not include resources'),
    ("resources/StringResources.cpp", '#include "resources/B.h"',
     ':2: "resources/B.h": resources/StringResources may not include resources'),
    ("model/A.cpp", "#include <QString>", ":2: <QString>: model may not include Qt"),
    ("model/A.cpp", "#include <QtWidgets/QWidget>",
     ":2: <QtWidgets/QWidget>: model may not include Qt"),
    ("model/A.cpp", '#include "model/Missing.h"', ':2: "model/Missing.h": not a file of src/'),
    ("tools/A.cpp", "#include <vector>", ": in no row of the layer table"),
]

TREE = ["framework/core/B.h", "model/B.h", "ui/B.h", "resources/B.h",
        "resources/StringResources.h"]


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.rules = check_includes.read_rules(TABLE)

    def test_the_table_under_layers_is_read_and_nothing_else(self):
        self.assertEqual(self.rules["model"], {"framework/core"})
        self.assertEqual(self.rules["framework/core"], set())
        self.assertEqual(len(self.rules), 6)

    def test_each_include_against_the_table(self):
        for includer, line, refusal in CASES:
            with self.subTest(includer=includer, line=line):
                expected = [] if refusal is None else [includer + refusal]
                self.assertEqual(self.refusals(includer, line), expected)

    def refusals(self, includer, line):
        with tempfile.TemporaryDirectory() as folder:
            src = pathlib.Path(folder)
            for name in TREE + [includer]:
                (src / name).parent.mkdir(parents=True, exist_ok=True)
                (src / name).write_text("#pragma once\n")
            (src / includer).write_text(f"// first line\n{line}\n")
            found = check_includes.violations(src, self.rules)
            return [text for text in found if text.startswith(includer)]


if __name__ == "__main__":
    unittest.main()
