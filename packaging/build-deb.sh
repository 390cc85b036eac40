#!/usr/bin/env bash
# Builds the Debian package the Debian way, with dpkg-buildpackage, from a copy of the sources.
#
#   packaging/build-deb.sh STAGING_DIR [JOBS]
#
# dpkg-buildpackage builds in the source folder, writes into its debian/ and puts what it makes
# in the folder above. So the sources are copied to STAGING_DIR/quillmark-VERSION first: the
# checkout stays clean, and the source package, the .deb, its -dbgsym .deb, the .buildinfo and
# the .changes land in STAGING_DIR. The copy holds the files git knows and does not ignore, as
# they are in the working tree, uncommitted changes included; their modes follow the umask, as
# in a fresh clone. The tests are left out (nocheck): make test runs them.
set -euo pipefail

readonly staging=$1 jobs=${2:-$(nproc)}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
readonly source_dir
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
readonly version tree=$staging/quillmark-$version

rm -rf "$staging"
mkdir -p "$tree"
# Archived with every permission bit and unpacked under the umask, as git checks files out.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  (cd "$source_dir" && while IFS= read -r -d '' file; do
    if [[ -e $file || -L $file ]]; then printf '%s\0' "$file"; fi  # not a deleted file
  done) |
  tar -C "$source_dir" --null --files-from=- --mode=a+rwX -cf - |
  tar -C "$tree" --no-same-owner --no-same-permissions -xf -

cd "$tree"
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -Pnocheck -J"$jobs"
