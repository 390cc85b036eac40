#!/bin/sh
# The Windows and the Linux quillmark-gen, given the same descriptions, template documents,
# options and SOURCE_DATE_EPOCH, write the same files and print the same standard output,
# byte for byte. Each case runs in a folder of its own per system, with relative paths, so that
# the texts may name them.
#
# usage: compare-with-linux.sh LINUX_GEN WINDOWS_GEN_EXE RUN_UNDER_WINE
set -eu
linux_gen=$(realpath "$1")
windows_gen=$(realpath "$2")
run_under_wine=$(realpath "$3")
data=$(realpath "$(dirname "$0")/../data")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=826034820 TZ=UTC

# A template document whose templates are full of CR LF, with a lone CR and a Ctrl+Z, the
# second longer than 254 bytes (a three-byte length prefix).
python3 - "$work/house.qmk" <<'PYTHON'
import sys
header = b"".join(b"// <ClassName> header line %d\r\n" % i for i in range(8)) + b"// \x1a\r\r\n"
source = b"".join(b"// <FileName>.cpp line %d, <Today>\r\n" % i for i in range(12)) + b"\r\n"
def prefixed(text):
    n = len(text)
    return (bytes([n]) if n < 255 else b"\xff" + n.to_bytes(2, "little")) + text
open(sys.argv[1], "wb").write(prefixed(header) + prefixed(source))
PYTHON
# Templates kept as text files: LF lines, as an editor on Linux leaves them.
printf '// <ClassName> in <FileName>.h\n// kept in the repository\n' >"$work/header.txt"
printf '// <FileName>.cpp, <Today>\n#include "stdafx.h"\n' >"$work/source.txt"
cp "$data/members/Shape.json" "$work/members.json"
# The same description as Windows PowerShell 5.1 saves it: UTF-16LE after a byte order mark.
python3 -c 'import sys; t = open(sys.argv[1], encoding="utf-8").read()
open(sys.argv[2], "wb").write("\ufeff".encode("utf-16-le") + t.encode("utf-16-le"))' \
  "$work/members.json" "$work/utf16.json"
cp "$data/road/Shape.json" "$work/road.json"
cp "$data/style/Shape.json" "$work/style.json"
# A batch: descriptions that name their own files, one in a folder, one after a class name
# that is refused.
echo '{"spec": {"className": "CFirst", "baseClassName": "CWnd", "fileName": "out/First"}}' >"$work/first.json"
echo '{"spec": {"className": "2D", "fileName": "Second"}}' >"$work/second.json"
echo '{"spec": {"className": "CThird", "fileName": "Third"}, "options": {"mfcKind": "SERIAL"}}' >"$work/third.json"
# Files to replace, for the questions and the diffs.
mkdir "$work/old"
printf 'old header\r\n' >"$work/old/Shape.h"
printf 'old implementation\n' >"$work/old/Shape.cpp"

failures=0
cases=0

# compare NAME ARGS...: runs both programs with ARGS in $work/NAME/{linux,windows}.
compare() {
  name=$1
  shift
  cases=$((cases + 1))
  for system in linux windows; do
    mkdir -p "$work/$name/$system"
    cp -r "$work"/*.qmk "$work"/*.json "$work"/*.txt "$work/old" "$work/$name/$system/"
    mkdir "$work/$name/$system/out"
  done
  (cd "$work/$name/linux" && "$linux_gen" "$@" >stdout 2>/dev/null) || echo "exit $?" >"$work/$name/linux/status"
  (cd "$work/$name/windows" && "$run_under_wine" "$windows_gen" "$@" >stdout 2>/dev/null) ||
    echo "exit $?" >"$work/$name/windows/status"
  if diff -r "$work/$name/linux" "$work/$name/windows" >"$work/$name.diff"; then
    echo "same: $name:" $(cd "$work/$name/linux" && find . -type f ! -name '*.json' ! -name '*.qmk' ! -name '*.txt' | sort)
  else
    echo "DIFFERENT: $name"
    head -40 "$work/$name.diff"
    failures=$((failures + 1))
  fi
}

compare help --help
compare version --version
compare demo --yes -c CShape -b CObject -o Shape
compare members -o Shape members.json
compare road -o Shape road.json
compare batch first.json second.json third.json
compare templates -c CShape -b CObject -o Shape -t house.qmk
compare dry-run -c CShape -b CObject -o Shape --dry-run
compare line-ends -c CShape -b CObject -o Shape --line-ends lf
compare diff -c CShape -b CObject -o old/Shape --dry-run --diff
compare replace -c CShape -b CObject -o old/Shape --yes --diff
compare description -c CShape -b CObject --print-description
compare bad-name -c 2D -o Shape
compare utf16 -o Shape utf16.json
compare template-files -c CShape -b CObject -o Shape --h-template header.txt --cpp-template source.txt
compare crlf -c CShape -b CObject -o Shape --h-template header.txt --line-ends crlf
compare write-templates --write-templates out/house.qmk -t house.qmk --cpp-template source.txt
compare style -o Shape style.json
compare style-options -c CShape -o Shape --pragma-once --namespace geo --header-ext .hh -t house.qmk

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
