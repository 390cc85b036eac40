#!/usr/bin/env python3
"""The link checker on small link graphs: what it accepts and what it refuses."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_links  # noqa: E402
import layer_table  # noqa: E402

TABLE = """## Layers

| row | library | may include |
|---|---|---|
| `app` | `quillmark` | `ui`, `framework/gui`, `framework/core`, `Qt` |
| `ui` | `quillmark_ui` | `model`, `framework/gui`, `framework/core`, `Qt` |
| `cli` | `quillmark_cli`, `quillmark-gen` | `model`, `framework/core` |
| `model` | `quillmark_model` | `framework/core` |
| `framework/gui` | `quillmark_framework_gui` | `framework/core`, `Qt` |
| `framework/core/windows` | `quillmark_framework_core` | `framework/core`, `Win32` |
| `framework/core` | `quillmark_framework_core` | the C++ library |
"""

# The targets of src/ besides the one a case adds links to: every library of the table, and a
# bundle that no row names.
TARGETS = ["quillmark", "quillmark_ui", "quillmark_cli", "quillmark-gen", "quillmark_model",
           "quillmark_framework_gui", "quillmark_framework_core", "quillmark_core"]

# The target, what it links, and the refusal that follows "TARGET links LINK: " (None:
# accepted).
CASES = [
    ("quillmark_model", "quillmark_framework_core", None),
    ("quillmark", "quillmark_ui", None),
    ("quillmark-gen", "quillmark_cli", None),
    ("quillmark_cli", "quillmark_model", None),
    ("quillmark_framework_gui", "Qt6::Widgets", None),
    ("quillmark_ui", "Qt6::Core", None),
    ("quillmark_framework_core", "comctl32", None),
    ("quillmark_framework_core", "-lUser32", None),
    ("quillmark_model", "nlohmann_json::nlohmann_json", None),
    ("quillmark_model", "pthread", None),
    ("quillmark_core", "quillmark_ui", None),
    ("quillmark_model", "quillmark_cli", "model may not include cli"),
    ("quillmark_framework_core", "quillmark_model",
     "framework/core/windows and framework/core may not include model"),
    ("quillmark", "quillmark_model", "app may not include model"),
    ("quillmark-gen", "quillmark_framework_gui", "cli may not include framework/gui"),
    ("quillmark_model", "Qt6::Core", "model may not include Qt"),
    ("quillmark_cli", "Qt::Widgets", "cli may not include Qt"),
    ("quillmark_ui", "comctl32", "ui may not include Win32"),
    ("quillmark_model", "-lgdi32", "model may not include Win32"),
    ("quillmark_ui", "quillmark_core", "no row of the layer table names it"),
    ("quillmark_model", "$<$<CONFIG:Debug>:quillmark_ui>",
     "the check cannot read this generator expression"),
]


class CheckLinksTest(unittest.TestCase):
    def setUp(self):
        self.rows = layer_table.read_table(TABLE)

    def test_the_graph_has_a_line_per_target(self):
        graph = check_links.read_graph("quillmark_model\tquillmark_framework_core\t\n"
                                       "quillmark_framework_core\n\n")
        self.assertEqual(graph, {"quillmark_model": ["quillmark_framework_core"],
                                 "quillmark_framework_core": []})

    def test_each_link_against_the_table(self):
        for target, link, refusal in CASES:
            with self.subTest(target=target, link=link):
                graph = {name: [] for name in TARGETS}
                graph[target] = [link]
                expected = [] if refusal is None else [f"{target} links {link}: {refusal}"]
                self.assertEqual(check_links.violations(graph, self.rows), expected)

    def test_a_graph_without_a_library_of_the_table_is_an_error(self):
        with tempfile.TemporaryDirectory() as folder:
            graph = pathlib.Path(folder, "link-graph.txt")
            graph.write_text("quillmark_core\tquillmark_ui\n")
            table = pathlib.Path(folder, "architecture.md")
            table.write_text(TABLE)
            self.assertEqual(check_links.main(["check_links.py", str(graph), str(table)]), 2)


if __name__ == "__main__":
    unittest.main()
