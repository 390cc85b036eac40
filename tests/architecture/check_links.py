#!/usr/bin/env python3
"""Checks what each library and program of src/ links against the layer table of
doc/architecture.md.

The link graph comes from the build's configuration (tests/architecture/CMakeLists.txt writes
it): one line per target of src/, its name and then every library target_link_libraries gave
it, separated by tabs. A target links only the libraries of the rows its rows may include, and
a platform's libraries only where a row of its names the platform (layer_table.py); any other
library (the system's, a third party's) is free. Targets that no row names (the bundles that
tests and tools link) are no layer and are not checked, but no row may link them. Prints one
line per link that breaks the rules; exit status 1 when there is any.
"""
import pathlib
import sys

import layer_table


def read_graph(text):
    """Target name -> the names it links, in the order of the lines."""
    graph = {}
    for line in text.splitlines():
        if line.strip():
            name, *links = line.split("\t")
            graph[name] = [link for link in links if link]
    return graph


def rows_by_library(rows):
    """Library name -> the rows whose sources build into it, in table order."""
    libraries = {}
    for name, row in rows.items():
        for library in row.libraries:
            libraries.setdefault(library, []).append(name)
    return libraries


def violations(graph, rows):
    """Texts of the links that the rules refuse, in graph order."""
    libraries = rows_by_library(rows)
    found = []
    for target, links in graph.items():
        own = libraries.get(target)
        if not own:
            continue
        allowed = set().union(*(rows[name].allowed for name in own))
        for link in links:
            problem = check_link(link, " and ".join(own), allowed, graph, libraries)
            if problem:
                found.append(f"{target} links {link}: {problem}")
    return found


def check_link(link, own, allowed, graph, libraries):
    """Why the link breaks the rules; None when it keeps them."""
    if link in graph:
        link_rows = libraries.get(link)
        if not link_rows:
            return "no row of the layer table names it"
        if allowed.isdisjoint(link_rows):
            return f"{own} may not include {' and '.join(link_rows)}"
        return None
    if "$<" in link:
        return "the check cannot read this generator expression"
    platform = layer_table.platform_of_library(link)
    if platform and platform not in allowed:
        return f"{own} may not include {platform}"
    return None


def main(argv):
    if len(argv) != 3:
        print(f"usage: {argv[0]} LINK_GRAPH ARCHITECTURE_MD", file=sys.stderr)
        return 2
    rows = layer_table.read_table_file(argv[2])
    if rows is None:
        return 2
    graph = read_graph(pathlib.Path(argv[1]).read_text(encoding="utf-8"))
    if not set(graph) & set(rows_by_library(rows)):
        print(f"{argv[1]}: no library of the layer table in the link graph", file=sys.stderr)
        return 2
    found = violations(graph, rows)
    for text in found:
        print(text)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
