"""The layer table of doc/architecture.md, which the include and the link checks share.

Each row of the table under "## Layers" names a folder of src/ or one file's path without
extension, in backticks; the libraries its sources build into; and, in its last cell, what it
may include and link: the rows named there in backticks, and the platforms named there:

- `Qt`: Qt's headers (<QWidget>, <QtCore>, <QtCore/qglobal.h>, <qglobal.h>) and libraries
  (Qt6::Widgets);
- `Win32`: the headers of the Windows API and of Windows' C run time (<windows.h>,
  <commctrl.h>, <io.h>, ...; in any letter case) and the system's libraries (user32, gdi32,
  comctl32, ...).

A file belongs to the most specific row ("resources/StringResources" before "resources",
"framework/core/windows" before "framework/core"). Everything else that is not a file of src/
(the C++ library, the system's other headers, the third-party libraries) is not limited.
"""
import pathlib
import re
import sys
from dataclasses import dataclass

QT = "Qt"
WIN32 = "Win32"

_QT_HEADER = re.compile(r"^(Q[A-Z]\w*|Qt\w*(/.*)?|q\w+\.h)$")
_WIN32_HEADER = re.compile(
    r"^(win\w*|\w+api|commctrl|commdlg|shlobj|shobjidl|objbase|ole2|oleauto|olectl|richedit"
    r"|uxtheme|tlhelp32|mmsystem|dbghelp|ws2tcpip|io|direct|tchar|versionhelpers"
    r"|knownfolders|wtypes|unknwn|prsht)\.h$",
    re.IGNORECASE)
_QT_LIBRARY = re.compile(r"^Qt\d*::")
_WIN32_LIBRARY = re.compile(
    r"^(-l)?(kernel32|user32|gdi32|comctl32|comdlg32|shell32|shlwapi|ole32|oleaut32|uuid"
    r"|advapi32|uxtheme|dwmapi|winspool|version|ws2_32|winmm|imm32|msimg32|psapi|dbghelp)"
    r"(\.lib|\.a)?$",
    re.IGNORECASE)
_PLATFORMS = {QT, WIN32}


@dataclass
class Row:
    libraries: set
    allowed: set  # the row itself, the rows and the platforms its last cell names


class TableError(Exception):
    pass


def read_table(text):
    """The rows of the table under "## Layers": row name -> Row."""
    cells_of = {}
    in_layers = False
    for line in text.splitlines():
        if line.startswith("## "):
            in_layers = line.strip() == "## Layers"
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        name = re.fullmatch(r"`([^`]+)`", cells[0]) if in_layers and len(cells) >= 3 else None
        if name:
            cells_of[name.group(1)] = cells
    rows = {}
    for name, cells in cells_of.items():
        allowed = set(re.findall(r"`([^`]+)`", cells[-1]))
        unknown = allowed - set(cells_of) - _PLATFORMS
        if unknown:
            raise TableError(f"row {name} names {', '.join(sorted(unknown))}: no row, no platform")
        rows[name] = Row(set(re.findall(r"`([^`]+)`", cells[1])), allowed | {name})
    return rows


def read_table_file(path):
    """The rows of the table in the file; None, once it has said why on standard error, when
    it has none or a row that names what is not there."""
    try:
        rows = read_table(pathlib.Path(path).read_text(encoding="utf-8"))
    except TableError as e:
        print(f"{path}: {e}", file=sys.stderr)
        return None
    if not rows:
        print(f"{path}: no layer table under \"## Layers\"", file=sys.stderr)
    return rows or None


def row_of(path, rows):
    """The most specific row for a path relative to src/ (a PurePath); None for none."""
    parts = path.with_suffix("").parts
    for length in range(len(parts), 0, -1):
        name = "/".join(parts[:length])
        if name in rows:
            return name
    return None


def platform_of_header(name):
    """The platform whose header the include names; None for any other."""
    if _QT_HEADER.match(name):
        return QT
    if _WIN32_HEADER.match(name):
        return WIN32
    return None


def platform_of_library(name):
    """The platform whose library a link names; None for any other."""
    if _QT_LIBRARY.match(name):
        return QT
    if _WIN32_LIBRARY.match(name):
        return WIN32
    return None
