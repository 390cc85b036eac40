#!/bin/sh
# The zip's text files, installed as the zip gets them, end every line in CR LF.
#
# usage: check-zip-texts.sh BUILD_WINDOWS
set -eu
build=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cmake --install "$build" --prefix "$tree" >/dev/null
status=0
for file in README.txt LICENSE.txt CHANGELOG.md description.schema.json; do
  lines=$(tr -cd '\n' <"$tree/$file" | wc -c)
  crlf_lines=$(grep -c "$(printf '\r')\$" "$tree/$file" || true)
  if [ "$lines" -eq 0 ] || [ "$lines" -ne "$crlf_lines" ]; then
    echo "FAIL: $file: $lines lines, $crlf_lines of them ending in CR LF"
    status=1
  fi
done
exit $status
