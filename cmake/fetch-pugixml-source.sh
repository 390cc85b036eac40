#!/bin/sh
# Unpacks Debian's pugixml source package into DEST (DEST/src/pugixml.cpp), for the Windows
# cross-build: Debian ships pugixml for MinGW in no package, and libpugixml-dev has no source.
# apt-get fetches it with a configuration of its own under DEST's parent, so it needs neither
# root nor a deb-src line in the system's sources.
set -eu
dest=$1
[ -f "$dest/src/pugixml.cpp" ] && exit 0
work=$(dirname "$dest")/pugixml-download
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
(cd "$work/files" && apt-get -qq $apt_options source --download-only pugixml)
mkdir -p "$dest"
tar -xf "$work"/files/pugixml_*.orig.tar.* -C "$dest" --strip-components=1
rm -rf "$work"
test -f "$dest/src/pugixml.cpp"
