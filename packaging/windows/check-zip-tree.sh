#!/usr/bin/env bash
# Installs the Windows build into a temporary folder, as the zip gets it, and checks what lands
# there: exactly the files of the zip, and each text file for people as the repository has it
# but with CR LF line ends.
#
#   packaging/windows/check-zip-tree.sh BUILD_DIR
set -euo pipefail

readonly build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
readonly source_dir
root=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-zip-XXXXXX")
readonly root
trap 'rm -rf "$root"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$root" >/dev/null

declare -A texts=([README.txt]=packaging/windows/README.txt [LICENSE.txt]=LICENSE
                  [THIRD-PARTY-NOTICES.txt]=THIRD-PARTY-NOTICES [CHANGELOG.md]=CHANGELOG.md)
diff <(printf '%s\n' quillmark.exe quillmark-gen.exe description.schema.json "${!texts[@]}" | sort) \
  <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
  fail "installed files differ from the zip's list (< expected, > installed)"

for name in "${!texts[@]}"; do
  file=$root/$name
  ! grep -q $'[^\r]$' "$file" && ! grep -q '^$' "$file" || fail "$name has a line without CR LF"
  cmp -s <(tr -d '\r' <"$file") "$source_dir/${texts[$name]}" || fail "$name is not ${texts[$name]}"
done
echo "zip tree as expected"
