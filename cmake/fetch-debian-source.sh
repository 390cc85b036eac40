#!/bin/sh
# Usage: fetch-debian-source.sh PACKAGE DEST FILE
# Unpacks the upstream source of Debian's source package PACKAGE into DEST, unless DEST/FILE is
# there already, for the Windows cross-build: Debian ships pugixml and simdjson for MinGW in no
# package, and their -dev packages hold no source. apt-get fetches it with a configuration of
# its own under DEST's parent, so it needs neither root nor a deb-src line in the system's
# sources.
set -eu
package=$1
dest=$2
file=$3
[ -f "$dest/$file" ] && exit 0
work=$(dirname "$dest")/$package-download
. /etc/os-release
rm -rf "$work"
mkdir -p "$work/lists/partial" "$work/etc" "$work/files"
cat >"$work/etc/debian-source.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${VERSION_CODENAME:-bookworm}
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_options="-o Dir::State::Lists=$work/lists -o Dir::Etc::SourceList=/dev/null \
  -o Dir::Etc::SourceParts=$work/etc -o Debug::NoLocking=true -o APT::Sandbox::User=$(id -un)"
# shellcheck disable=SC2086
apt-get -qq $apt_options update
# shellcheck disable=SC2086
(cd "$work/files" && apt-get -qq $apt_options source --download-only "$package")
mkdir -p "$dest"
tar -xf "$work"/files/"$package"_*.orig.tar.* -C "$dest" --strip-components=1
rm -rf "$work"
test -f "$dest/$file"
