#!/usr/bin/env python3
"""Runs two builds of quillmark-gen --add-to-project over the same project files and reports
every difference in what they print, how they end and what they leave in the files.

For a change to how project files are read or spliced that must keep every byte of output and
every message: run the build before the change against the build after it. The projects are the
ones the tests hold (the raw strings of tests/cli/*Project*Test.cpp) and variations of a large
generated one: line ends, byte order marks and encodings, comments, CDATA, indentation,
attribute order, entities and escapes in Include values, wildcards, lists, conditions, and texts
that are not XML.
Usage: compare-project-splice.py OLD_GEN NEW_GEN
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

NS = 'xmlns="http://schemas.microsoft.com/developer/msbuild/2003"'


def test_projects():
    """The raw string literals of the project tests that look like projects."""
    here = os.path.dirname(os.path.abspath(__file__))
    texts = []
    for path in sorted(glob.glob(os.path.join(here, "../tests/cli/*Project*Test.cpp"))):
        with open(path, encoding="utf-8") as file:
            source = file.read()
        texts += [m for m in re.findall(r'R"\((.*?)\)"', source, re.S) if "<Project" in m]
    return texts


def generated(files, filters, item_extra="", indent="  ", eol="\n"):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', f"<Project DefaultTargets=\"Build\" {NS}>"]
    for kind, ext in (("ClInclude", ".h"), ("ClCompile", ".cpp")):
        lines.append(f"{indent}<ItemGroup>")
        for i in range(files):
            folder = f"src\\Folder{i % 7}"
            path = f"{folder}\\File{i}{ext}"
            if filters:
                lines += [f'{indent * 2}<{kind} Include="{path}"{item_extra}>',
                          f"{indent * 3}<Filter>{folder}</Filter>", f"{indent * 2}</{kind}>"]
            else:
                lines.append(f'{indent * 2}<{kind} Include="{path}"{item_extra} />')
        lines.append(f"{indent}</ItemGroup>")
    if filters:
        lines += [f"{indent}<ItemGroup>",
                  f'{indent * 2}<Filter Include="Header Files">',
                  f"{indent * 3}<Extensions>h;hh;hpp</Extensions>", f"{indent * 2}</Filter>",
                  f"{indent}</ItemGroup>"]
    lines.append("</Project>")
    return eol.join(lines) + eol


def variations():
    base = generated(40, False)
    base_filters = generated(40, True)
    cases = {
        "lf": base, "crlf": base.replace("\n", "\r\n"), "cr-only": base.replace("\n", "\r"),
        "filters-lf": base_filters, "filters-crlf": base_filters.replace("\n", "\r\n"),
        "tabs": generated(5, True, indent="\t"), "flat": generated(5, False, indent=""),
        "attrs-after": generated(5, False, item_extra=' Condition="x" Label="y"'),
        "comment-after-item": base.replace("File39.cpp\" />", "File39.cpp\" /> <!-- last -->"),
        "comment-multiline": base.replace("File39.cpp\" />", "File39.cpp\" /><!-- a\nb -->"),
        "cdata-filter": base_filters.replace("<Filter>src\\Folder0</Filter>",
                                             "<Filter><![CDATA[src\\Folder0]]></Filter>"),
        "entity-include": base.replace("File3.h", "F&amp;le3.h").replace("File4.h",
                                                                          "Fi&#x6C;e4.h"),
        "escaped-include": base.replace("File5.h", "Fil%65%2Eh"),
        "quote-single": base.replace('Include="src\\Folder1\\File1.h"',
                                     "Include='src\\Folder1\\File1.h'"),
        "attr-order": base.replace('<ClInclude Include="src\\Folder2\\File2.h" />',
                                   '<ClInclude Label="a" Include="src\\Folder2\\File2.h" />'),
        "wildcard": base.replace("File6.h", "*.h"),
        "wildcard-excluded": base.replace('Include="src\\Folder6\\File6.h"',
                                          'Include="src\\**\\*.h" Exclude="src\\Shapes\\*.h"'),
        "list": base.replace("File7.h", "File7.h;src\\Shapes\\Shape.h"),
        "already": base.replace("src\\Folder8\\File8.h", "SRC/shapes/SHAPE.H"),
        "condition-only": base.replace("<ItemGroup>", '<ItemGroup Condition="a">'),
        "no-groups": f'<Project {NS}>\n  <Import Project="$(VCTargetsPath)\\Microsoft.Cpp.targets" />\n</Project>\n',
        "empty-project": f"<Project {NS}>\n</Project>\n",
        "empty-tag": f"<Project {NS} />\n",
        "no-namespace": "<Project>\n  <ItemGroup>\n    <ClInclude Include=\"a.h\" />\n  </ItemGroup>\n</Project>",
        "nested-target": base.replace("</Project>", "<Target Name=\"t\"><ItemGroup><ClCompile Include=\"x.cpp\"/></ItemGroup></Target></Project>"),
        "doctype": "<!DOCTYPE Project>\n" + base,
        "pi-and-comment-first": "<?pi x?><!-- c -->\n" + base,
        "entity-in-filter": base_filters.replace("<Filter>src\\Folder1</Filter>",
                                                 "<Filter>src\\Fold&amp;er1</Filter>"),
        "text-and-child": base_filters.replace("<Filter>src\\Folder2</Filter>",
                                               "<Filter>a<![CDATA[b]]>c</Filter>"),
        "cdata-first": base_filters.replace("<Filter>src\\Folder3</Filter>",
                                            "<Filter><![CDATA[b]]>a</Filter>"),
        "comment-in-filter": base_filters.replace("<Filter>src\\Folder4</Filter>",
                                                  "<Filter><!--x-->src\\Folder4</Filter>"),
        "newline-in-attr": base.replace("File9.h", "File9\r\n.h"),
        "empty": "", "only-bom": "\ufeff", "truncated": base[: len(base) // 2],
        "mismatch": base.replace("</ItemGroup>", "</ItemGroupX>", 1),
        "stray-lt": base + "<", "two-roots": base + "<Project/>", "trailing-text": base + "x",
        "not-project": "<Root/>", "wrong-namespace": '<Project xmlns="urn:x"/>',
        "bad-attr": base.replace('Include="src\\Folder0\\File0.h"', "Include=src"),
        "lt-in-attr": base.replace("File0.h", "Fi<le0.h"),
        "nul-byte": base.replace("File0.h", "File\0.h"),
    }
    for name, text in list(cases.items()) + [(f"test{i}", t) for i, t in
                                             enumerate(test_projects())]:
        yield name, text.encode("utf-8")
        if name in ("crlf", "filters-lf", "entity-include") or name.startswith("test"):
            yield name + "-bom", b"\xef\xbb\xbf" + text.encode("utf-8")
            yield name + "-utf16le", b"\xff\xfe" + text.encode("utf-16-le")
            yield name + "-utf16be", b"\xfe\xff" + text.encode("utf-16-be")
    yield "large-crlf", generated(20000, False, eol="\r\n").encode()
    yield "large-filters-crlf", generated(20000, True, eol="\r\n").encode()
    yield "utf16-broken", b"\xff\xfe<\x00P\x00\x00\xd8>\x00"


def outcome(gen, folder, project, filters, extra):
    """What one run prints and ends with, and the bytes it leaves in the two files."""
    work = os.path.join(folder, "run")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "src/Shapes"))
    with open(os.path.join(work, "Draw.vcxproj"), "wb") as file:
        file.write(project)
    if filters is not None:
        with open(os.path.join(work, "Draw.vcxproj.filters"), "wb") as file:
            file.write(filters)
    argv = [gen, "-y", "-c", "CShape", "-b", "CObject", "-o", "src/Shapes/Shape",
            "--add-to-project", "Draw.vcxproj"] + extra
    run = subprocess.run(argv, cwd=work, capture_output=True)
    left = []
    for name in ("Draw.vcxproj", "Draw.vcxproj.filters"):
        path = os.path.join(work, name)
        left.append(open(path, "rb").read() if os.path.exists(path) else None)
    return run.returncode, run.stdout, run.stderr, left


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    old, new = (os.path.abspath(p) for p in sys.argv[1:])
    folder = tempfile.mkdtemp(prefix="compare-splice-")
    differences = 0
    cases = 0
    try:
        for name, text in variations():
            for filters in (None, text):
                for extra in ([], ["--dry-run"], ["--diff"], ["--diff", "--dry-run"]):
                    cases += 1
                    before = outcome(old, folder, text, filters, extra)
                    after = outcome(new, folder, text, filters, extra)
                    if before != after:
                        differences += 1
                        print(f"DIFFERENT: {name}, filters file {'yes' if filters else 'no'}, "
                              f"{' '.join(extra) or 'writing'}:\n  before {before[0]} "
                              f"{before[2][:300]!r}\n  after  {after[0]} {after[2][:300]!r}")
    finally:
        shutil.rmtree(folder)
    print(f"{cases} runs, {differences} different")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
