#!/usr/bin/env python3
"""Checks every #include under src/ against the layer table of doc/architecture.md.

An include of a file of src/, quoted or in angle brackets, must name the file's own row or a
row its cell names; a header of a platform (Qt, Win32) needs the platform in the cell; any
other header in angle brackets (the C++ library, the system, third-party libraries) is free.
See layer_table.py. Prints one line per include that breaks the rules; exit status 1 when
there is any.
"""
import pathlib
import re
import sys

import layer_table

SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r"^\s*#\s*include\b(.*)$", re.MULTILINE)
NAMED = re.compile(r'\s*(<([^>]+)>|"([^"]+)")')


def violations(src, rows):
    """Texts of the includes of src/ that the rules refuse, in file order."""
    found = []
    for file in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        relative = file.relative_to(src)
        own = layer_table.row_of(relative, rows)
        if own is None:
            found.append(f"{relative}: in no row of the layer table")
            continue
        text = file.read_text(encoding="utf-8", errors="replace")
        for line_no, spelling in enumerate_includes(text):
            problem = check_include(src, relative, spelling, own, rows)
            if problem:
                found.append(f"{relative}:{line_no}: {problem}")
    return found


def enumerate_includes(text):
    """Each include's line number and what follows "#include" on its line."""
    for match in INCLUDE.finditer(text):
        yield text.count("\n", 0, match.start()) + 1, match.group(1)


def check_include(src, relative, spelling, own, rows):
    """Why the include breaks the rules; None when it keeps them."""
    named = NAMED.match(spelling)
    if not named:
        return f"#include{spelling}: the check cannot tell what is included"
    shown, angle, quoted = named.groups()
    name = angle or quoted
    allowed = rows[own].allowed
    target = resolve(src, relative, name, quoted is not None)
    if target is not None:
        target_row = layer_table.row_of(target, rows)
        return None if target_row in allowed else f"{shown}: {own} may not include {target_row}"
    platform = layer_table.platform_of_header(name)
    if platform:
        return None if platform in allowed else f"{shown}: {own} may not include {platform}"
    return f"{shown}: not a file of src/" if quoted else None


def resolve(src, relative, name, quoted):
    """The included file relative to src/, as the compiler finds it: a quoted name next to the
    includer first, then from src/, which is on every library's include path."""
    bases = (src / relative.parent, src) if quoted else (src,)
    for base in bases:
        candidate = base / name
        if candidate.is_file():
            return candidate.resolve().relative_to(src.resolve())
    return None


def main(argv):
    if len(argv) != 3:
        print(f"usage: {argv[0]} SRC_DIR ARCHITECTURE_MD", file=sys.stderr)
        return 2
    rows = layer_table.read_table_file(argv[2])
    if rows is None:
        return 2
    found = violations(pathlib.Path(argv[1]), rows)
    for text in found:
        print(text)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
