#!/usr/bin/env python3
"""Checks every #include under src/ against the layer table of doc/architecture.md.

A file belongs to the most specific row of the table whose name is its folder or its path
without extension ("resources/StringResources" before "resources"). It may include the files
of its own row and of the rows its "may include" cell names; Qt headers only where the cell
names Qt. Prints one line per include that goes up or sideways; exit status 1 when there is
any.
"""
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
# A Qt module's header: <QWidget>, <QtCore/qglobal.h>.
QT_HEADER = re.compile(r"^Qt\w*/|^Q[A-Z]\w*$")
# A row of the table: its name in backticks first; the last cell names what it may include.
ROW = re.compile(r"^\|\s*`([^`]+)`[^|]*\|.*\|([^|]*)\|\s*$")


def read_rules(table_text):
    """The rows of the "## Layers" table: row name -> set of names it may include."""
    rules = {}
    in_layers = False
    for line in table_text.splitlines():
        if line.startswith("## "):
            in_layers = line.strip() == "## Layers"
            continue
        match = ROW.match(line) if in_layers else None
        if match:
            rules[match.group(1)] = set(re.findall(r"`([^`]+)`", match.group(2)))
    return rules


def row_of(path, rules):
    """The most specific row for a path relative to src/, without extension; None for none."""
    parts = path.with_suffix("").parts
    for length in range(len(parts), 0, -1):
        name = "/".join(parts[:length])
        if name in rules:
            return name
    return None


def violations(src, rules):
    """Texts of the includes of src/ that the rules refuse, in file order."""
    found = []
    for file in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        relative = file.relative_to(src)
        own = row_of(relative, rules)
        if own is None:
            found.append(f"{relative}: in no row of the layer table")
            continue
        allowed = rules[own] | {own}
        text = file.read_text(encoding="utf-8", errors="replace")
        for line_no, (kind, name) in enumerate_includes(text):
            problem = check_include(src, relative, kind, name, own, allowed, rules)
            if problem:
                found.append(f"{relative}:{line_no}: {problem}")
    return found


def enumerate_includes(text):
    for match in INCLUDE.finditer(text):
        yield text.count("\n", 0, match.start()) + 1, (match.group(1), match.group(2))


def check_include(src, relative, kind, name, own, allowed, rules):
    """Why the include breaks the rules; None when it keeps them."""
    if kind == "<":
        if QT_HEADER.match(name) and "Qt" not in allowed:
            return f"<{name}>: {own} may not include Qt"
        return None
    target = resolve(src, relative, name)
    if target is None:
        return f'"{name}": not a file of src/'
    target_row = row_of(target, rules)
    if target_row not in allowed:
        return f'"{name}": {own} may not include {target_row}'
    return None


def resolve(src, relative, name):
    """The included file relative to src/: next to the includer first, then from src/."""
    for base in (src / relative.parent, src):
        candidate = base / name
        if candidate.is_file():
            return candidate.resolve().relative_to(src.resolve())
    return None


def main(argv):
    if len(argv) != 3:
        print(f"usage: {argv[0]} SRC_DIR ARCHITECTURE_MD", file=sys.stderr)
        return 2
    src = pathlib.Path(argv[1])
    rules = read_rules(pathlib.Path(argv[2]).read_text(encoding="utf-8"))
    if not rules:
        print(f"{argv[2]}: no layer table under \"## Layers\"", file=sys.stderr)
        return 2
    found = violations(src, rules)
    for text in found:
        print(text)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
