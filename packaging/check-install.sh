#!/usr/bin/env bash
# Installs the build into a temporary folder and checks what lands there: exactly the files a
# user needs, a valid desktop entry whose program and icon are installed, AppStream metadata
# that launches that entry and lists this release, the licence as LICENSE has it and every
# third-party notice as THIRD-PARTY-NOTICES has it, the changelog as the repository has it,
# PNGs of the size their folder says, man pages that format without a warning and that
# document exactly the options quillmark-gen has, and the project's version in the man pages
# and --version.
#
#   packaging/check-install.sh BUILD_DIR VERSION
set -euo pipefail

readonly build=$1 version=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
readonly source_dir
root=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-install-XXXXXX")
trap 'rm -rf "$root"' EXIT
readonly prefix=$root/usr share=$root/usr/share

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

readonly sizes=(16 32 48 64 128 256)
readonly app_id=io.github.quillmark.Quillmark
expected=(bin/quillmark bin/quillmark-gen share/applications/$app_id.desktop
          share/metainfo/$app_id.metainfo.xml share/quillmark/description.schema.json
          share/doc/quillmark/copyright share/doc/quillmark/CHANGELOG.md
          share/icons/hicolor/scalable/apps/quillmark.svg
          share/man/man1/quillmark.1.gz share/man/man1/quillmark-gen.1.gz)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/quillmark.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
  fail "installed files differ from the list (< expected, > installed)"

desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop entry not valid"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x $prefix/bin/$program ]] || fail "desktop entry starts \"$program\", which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "desktop entry's icon \"$icon\" missing"

metainfo=$share/metainfo/$app_id.metainfo.xml
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "AppStream metadata does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream metadata lacks release $version"

# The copyright file, in Debian's machine-readable form, holds Quillmark's licence as LICENSE
# has it, and the licences and copyright lines of the libraries compiled into the programs;
# THIRD-PARTY-NOTICES, which the Windows zip carries, must hold those too.
copyright=$share/doc/quillmark/copyright
licence_texts() {  # each stand-alone "License:" paragraph's text, unindented, NUL-terminated
  awk 'BEGIN { RS = ""; FS = "\n" }
       $1 ~ /^License: / && (name == "" || $1 == "License: " name) {
         for (i = 2; i <= NF; ++i) { line = substr($i, 2); printf "%s\n", line == "." ? "" : line }
         printf "%c", 0
       }' name="${1:-}" "$copyright"
}
third_party_holders() {  # the header's copyright lines but the first, Quillmark's own
  awk 'BEGIN { RS = ""; FS = "\n" }
       NR == 1 { for (i = 1; i <= NF; ++i) {
         if ($i ~ /^Copyright: /) { listing = 1; sub(/^Copyright: */, "", $i) }
         else if ($i !~ /^ /) listing = 0
         if (listing) { sub(/^ +/, "", $i); print $i } } }' "$copyright" | tail -n +2
}
[[ $(licence_texts Expat | tr -d '\0') == "$(sed -n '/^Permission is/,$p' "$source_dir/LICENSE")" ]] ||
  fail "copyright file's Expat licence text differs from LICENSE"
normalised() { tr -d ',' | tr -s '[:space:]' ' ' | sed 's/^ //; s/ $//'; }
notices=$(normalised <"$source_dir/THIRD-PARTY-NOTICES")
while IFS= read -r -d '' text; do
  [[ $notices == *"$(normalised <<<"$text")"* ]] ||
    fail "THIRD-PARTY-NOTICES lacks this licence of the copyright file: $(head -1 <<<"$text")..."
done < <(licence_texts)
while IFS= read -r holder; do
  [[ $notices == *"Copyright (c) $(normalised <<<"$holder")"* ]] ||
    fail "THIRD-PARTY-NOTICES lacks the copyright line \"$holder\" of the copyright file"
done < <(third_party_holders)
cmp -s "$share/doc/quillmark/CHANGELOG.md" "$source_dir/CHANGELOG.md" ||
  fail "CHANGELOG.md is not the repository's"
grep -q "^## \[$version\]" "$source_dir/CHANGELOG.md" || fail "CHANGELOG.md has no entry for $version"

# A PNG's width and height are the big-endian numbers at bytes 16 and 20.
for size in "${sizes[@]}"; do
  png=$share/icons/hicolor/${size}x${size}/apps/quillmark.png
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [[ $width == "$size" && $height == "$size" ]] || fail "$png is ${width}x$height"
done

for page in "$share"/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [[ -z $warnings ]] || fail "$page: $warnings"
  zcat "$page" | grep -q "^\.TH .* \"Quillmark $version\"" || fail "$page does not name version $version"
done

# Options as --help lists them ("-c,--class") and as the man page writes them ("\fB\-c\fR").
gen=$prefix/bin/quillmark-gen
help_options=$("$gen" --help | grep -oE '(^| )-[a-z],|--[a-z][a-z-]*' | tr -d ', ' | sort -u)
man_options=$(zcat "$share/man/man1/quillmark-gen.1.gz" |
  grep -oE '\\fB\\-[a-z]\\fR|\\-\\-[a-z]([a-z]|\\-)*' | sed 's/\\fB//; s/\\fR//; s/\\//g' | sort -u)
diff <(echo "$help_options") <(echo "$man_options") ||
  fail "quillmark-gen's options (<) differ from its man page's (>)"

[[ $("$gen" --version) == "quillmark-gen $version" ]] || fail "quillmark-gen --version: $("$gen" --version)"
echo "install tree as expected"
