#!/usr/bin/env python3
"""The include checker on small source trees, and the layer table it reads: what they accept
and what they refuse."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_includes  # noqa: E402
import layer_table  # noqa: E402

TABLE = """# Architecture

## Layers

| row | library | may include |
|---|---|---|
| `app` | `quillmark` | `ui`, `framework/core`, `Qt` |
| `ui` | `quillmark_ui` | `resources/StringResources`, `model`, `framework/core`, `Qt` |
| `resources` | `quillmark_resources` | `resources/StringResources`, `framework/core` |
| `resources/StringResources` | `quillmark_strings` | `framework/core` |
| `model` | `quillmark_model` | `framework/core` |
| `framework/core/windows` | `quillmark_framework_core` | `framework/core`, `Win32` |
| `framework/core` | `quillmark_framework_core` | the C++ library |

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
    ("ui/A.cpp", "#include <model/B.h>", None),
    ("ui/A.cpp", "#include <QWidget>", None),
    ("ui/A.cpp", "#include <QtCore/qglobal.h>", None),
    ("ui/A.cpp", "#include <QtWidgets>", None),
    ("ui/A.cpp", '#include "resources/StringResources.h"', None),
    ("model/A.cpp", "#include <vector>", None),
    ("model/A.cpp", "#include <sys/stat.h>", None),
    ("model/A.cpp", "#include <nlohmann/json.hpp>", None),
    ("app/A.cpp", '  #  include "ui/B.h"', None),
    ("framework/core/windows/A.cpp", "#include <windows.h>", None),
    ("framework/core/windows/A.cpp", "#include <io.h>", None),
    ("framework/core/windows/A.cpp", '#include "framework/core/B.h"', None),
    ("model/A.cpp", '#include "ui/B.h"', ':2: "ui/B.h": model may not include ui'),
    ("model/A.cpp", "#include <ui/B.h>", ":2: <ui/B.h>: model may not include ui"),
    ("resources/A.cpp", "#include <model/B.h>", ":2: <model/B.h>: resources may not include model"),
    ("framework/core/A.cpp", '#include "model/B.h"',
     ':2: "model/B.h": framework/core may not include model'),
    ("app/A.cpp", '#include "model/B.h"', ':2: "model/B.h": app may not include model'),
    ("ui/A.cpp", '#include "resources/B.h"', ':2: "resources/B.h": ui may not include resources'),
    ("resources/StringResources.cpp", '#include "resources/B.h"',
     ':2: "resources/B.h": resources/StringResources may not include resources'),
    ("framework/core/A.cpp", '#include "framework/core/windows/B.h"',
     ':2: "framework/core/windows/B.h": framework/core may not include framework/core/windows'),
    ("model/A.cpp", "#include <QString>", ":2: <QString>: model may not include Qt"),
    ("model/A.cpp", "#include <QtWidgets/QWidget>",
     ":2: <QtWidgets/QWidget>: model may not include Qt"),
    ("resources/A.cpp", "#include <QtCore>", ":2: <QtCore>: resources may not include Qt"),
    ("model/A.cpp", "#include <qglobal.h>", ":2: <qglobal.h>: model may not include Qt"),
    ("model/A.cpp", '#include "QString"', ':2: "QString": model may not include Qt'),
    ("framework/core/A.cpp", "#include <windows.h>",
     ":2: <windows.h>: framework/core may not include Win32"),
    ("model/A.cpp", "#include <Windows.h>", ":2: <Windows.h>: model may not include Win32"),
    ("ui/A.cpp", "#include <COMMCTRL.H>", ":2: <COMMCTRL.H>: ui may not include Win32"),
    ("ui/A.cpp", "#include <commdlg.h>", ":2: <commdlg.h>: ui may not include Win32"),
    ("ui/A.cpp", "#include <shellapi.h>", ":2: <shellapi.h>: ui may not include Win32"),
    ("framework/core/A.cpp", "#include <io.h>", ":2: <io.h>: framework/core may not include Win32"),
    ("model/A.cpp", '#include "windows.h"', ':2: "windows.h": model may not include Win32'),
    ("model/A.cpp", '#include "model/Missing.h"', ':2: "model/Missing.h": not a file of src/'),
    ("model/A.cpp", "#include QUILLMARK_HEADER",
     ":2: #include QUILLMARK_HEADER: the check cannot tell what is included"),
    ("tools/A.cpp", "#include <vector>", ": in no row of the layer table"),
]

TREE = ["framework/core/B.h", "framework/core/windows/B.h", "model/B.h", "ui/B.h",
        "resources/B.h", "resources/StringResources.h"]


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.rows = layer_table.read_table(TABLE)

    def test_the_table_under_layers_is_read_and_nothing_else(self):
        self.assertEqual(self.rows["model"].allowed, {"model", "framework/core"})
        self.assertEqual(self.rows["model"].libraries, {"quillmark_model"})
        self.assertEqual(self.rows["framework/core"].allowed, {"framework/core"})
        self.assertEqual(self.rows["framework/core/windows"].allowed,
                         {"framework/core/windows", "framework/core", "Win32"})
        self.assertEqual(len(self.rows), 7)

    def test_a_cell_that_names_no_row_and_no_platform_is_refused(self):
        table = TABLE.replace("`framework/core`, `Qt` |", "`framwork/core`, `Qt` |", 1)
        with self.assertRaisesRegex(layer_table.TableError, "row app names framwork/core"):
            layer_table.read_table(table)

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
            found = check_includes.violations(src, self.rows)
            return [text for text in found if text.startswith(includer)]


if __name__ == "__main__":
    unittest.main()
