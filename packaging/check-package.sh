#!/usr/bin/env bash
# Checks the Debian package that make package built in BUILD_DIR/deb as Debian's tools do:
#   - lintian --pedantic on the source and binary packages: no tag shown, not even a pedantic
#     one (an exception would go into debian/quillmark.lintian-overrides, with its reason);
#   - hardening-check on both programs, and control-flow protection (CET) in every object file
#     compiled for them: the programs themselves cannot carry its mark, as the C start-up files
#     of Debian 12 (crt1.o, crti.o, crtn.o) do not, so hardening-check leaves that out;
#   - desktop-file-validate and appstreamcli validate --no-net on the files as installed;
#   - a second build from another path under umask 0002, whose .debs must have the same bytes;
#     where they differ, what differs is shown (dpkg-deb -c, then cmp on the unpacked files).
#
#   packaging/check-package.sh BUILD_DIR [JOBS]
set -euo pipefail

readonly build=$1 jobs=${2:-$(nproc)}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
readonly source_dir version arch first=$build/deb again=$build/deb-again/built/from/another/path
readonly debs=("quillmark_${version}_$arch.deb" "quillmark-dbgsym_${version}_$arch.deb")
work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-package-check-XXXXXX")
readonly work
trap 'rm -rf "$work"' EXIT

echo "== lintian --pedantic, source and binary packages"
lintian --pedantic --fail-on error,warning,pedantic "$first/quillmark_${version}_$arch.changes"
echo "no tag"

echo "== hardening-check"
dpkg-deb -x "$first/${debs[0]}" "$work/installed"
hardening-check --nocfprotection "$work/installed/usr/bin/quillmark" \
  "$work/installed/usr/bin/quillmark-gen"
echo "== control-flow protection in every object file of the build"
mapfile -d '' objects < <(find "$first/quillmark-$version"/obj-* -name '*.o' -print0)
unmarked=$(readelf -n "${objects[@]}" |
  awk '/^File: / { if (file && !marked) print file; file = $2; marked = 0 }
       /x86 feature: IBT, SHSTK/ { marked = 1 }
       END { if (file && !marked) print file }')
if [[ -n $unmarked ]]; then
  echo "without IBT and SHSTK: $unmarked" >&2
  exit 1
fi
echo "${#objects[@]} object files, each marked IBT, SHSTK"

echo "== desktop-file-validate, appstreamcli validate --no-net"
desktop-file-validate "$work/installed/usr/share/applications/io.github.quillmark.Quillmark.desktop"
appstreamcli validate --no-net \
  "$work/installed/usr/share/metainfo/io.github.quillmark.Quillmark.metainfo.xml"

echo "== a second build from another path, under umask 0002"
if ! (umask 0002 && "$source_dir/packaging/build-deb.sh" "$again" "$jobs") >"$work/again.log" 2>&1; then
  tail -40 "$work/again.log" >&2
  exit 1
fi
status=0
for deb in "${debs[@]}"; do
  if cmp -s "$first/$deb" "$again/$deb"; then
    echo "$deb: the same bytes"
    continue
  fi
  status=1
  echo "$deb: differs (< first build, > second)"
  diff <(dpkg-deb -c "$first/$deb") <(dpkg-deb -c "$again/$deb") || true
  dpkg-deb -R "$first/$deb" "$work/first/${deb%.deb}"
  dpkg-deb -R "$again/$deb" "$work/again/${deb%.deb}"
  (cd "$work" && find "first/${deb%.deb}" -type f | while read -r file; do
    cmp "$file" "again/${file#first/}" || true
  done)
done
exit $status
