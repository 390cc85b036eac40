#!/usr/bin/env bash
# Installs the Debian package on a fresh machine and runs both programs from it.
#
#   packaging/test-fresh-install.sh PACKAGE.deb
#
# The fresh machine is a minimal Debian (SUITE, default bookworm) made with debootstrap in a
# temporary folder, from the mirror that this machine's apt uses (MIRROR overrides it). Inside
# it: apt-get install of the package, nothing else first, so that the package's own dependencies
# must bring everything the programs need; then quillmark-gen --version and a real generation;
# then Xvfb, and quillmark until its main window and About box are shown, with pictures of both
# next to the package (fresh-install-main.png, fresh-install-about.png). Needs root and the
# network to the mirror; takes a minute or two.
set -euo pipefail

readonly SUITE=${SUITE:-bookworm}

fail() {
  echo "test-fresh-install: $*" >&2
  exit 1
}

# The first enabled "deb" source of apt that serves SUITE's main component, in either of apt's
# two formats: one-line (sources.list, *.list) and deb822 stanzas (*.sources).
apt_mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] && awk -v suite="$SUITE" '
      $1 == "deb" {
        sub(/\[[^]]*\]/, "")
        if ($3 == suite) for (i = 4; i <= NF; ++i) if ($i == "main") print $2
      }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] && awk -v suite="$SUITE" '
      function stanza_end() {
        if ((" " types " ") ~ / deb / && (" " suites " ") ~ (" " suite " ") &&
            (" " components " ") ~ / main /) { split(uris, u, " "); print u[1] }
        types = uris = suites = components = ""
      }
      /^[ \t]*$/ { stanza_end(); next }
      $1 == "Types:" { $1 = ""; types = $0 }
      $1 == "URIs:" { $1 = ""; uris = $0 }
      $1 == "Suites:" { $1 = ""; suites = $0 }
      $1 == "Components:" { $1 = ""; components = $0 }
      END { stanza_end() }' "$file"
  done
}

[[ $# -eq 1 ]] || fail "usage: $0 PACKAGE.deb"
readonly PACKAGE=$(realpath "$1")
[[ -f $PACKAGE ]] || fail "$1: no such package"
[[ $(id -u) -eq 0 ]] || fail "needs root (debootstrap and chroot)"
command -v debootstrap >/dev/null || fail "needs debootstrap (apt-get install debootstrap)"
MIRROR=${MIRROR:-$(apt_mirror | head -1)}
[[ -n $MIRROR ]] || fail "no apt source for $SUITE main found; set MIRROR"

ROOT=$(mktemp -d "${TMPDIR:-/var/tmp}/quillmark-fresh.XXXXXX")
readonly ROOT
readonly MOUNTS=(proc dev/pts)
cleanup() {
  local mount
  for mount in "${MOUNTS[@]}"; do
    if mountpoint -q "$ROOT/$mount"; then umount "$ROOT/$mount"; fi
  done
  rm -rf --one-file-system "$ROOT"
}
trap cleanup EXIT

echo "== debootstrap $SUITE from $MIRROR into $ROOT"
debootstrap --variant=minbase "$SUITE" "$ROOT" "$MIRROR" >"$ROOT.log" 2>&1 ||
  { tail -20 "$ROOT.log" >&2; rm -f "$ROOT.log"; fail "debootstrap failed"; }
rm -f "$ROOT.log"
chmod 755 "$ROOT"  # apt downloads as its own user, who must reach the folders inside
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
mount -t proc proc "$ROOT/proc"
mount --bind /dev/pts "$ROOT/dev/pts"  # apt's terminal log
cp "$PACKAGE" "$ROOT/root/"

# What runs on the fresh machine. Every process it starts it also stops, by its id.
cat >"$ROOT/root/check.sh" <<'EOF'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
cd /root
step() { echo "== $*"; }

step "apt-get install ./$(ls quillmark_*.deb)"
apt-get update -qq
apt-get install -y -qq --no-install-recommends ./quillmark_*.deb >/dev/null
for program in $(dpkg -L quillmark | grep '^/usr/bin/'); do
  if ldd "$program" 2>/dev/null | grep "not found"; then echo "$program: libraries missing"; exit 1; fi
done

step "quillmark-gen --version"
version=$(quillmark-gen --version)
echo "$version"
[[ $version == "quillmark-gen $(dpkg-query -W -f='${Version}' quillmark)" ]]

step "quillmark-gen: a class with a data member"
mkdir -p gen
cat >gen/Shape.json <<'JSON'
{"spec": {"className": "CShape", "baseClassName": "CObject", "fileName": "gen/Shape"},
 "members": [{"name": "m_nSides", "type": "int", "init": "3"}]}
JSON
quillmark-gen gen/Shape.json
grep -q 'class CShape : public CObject' gen/Shape.h
grep -q 'm_nSides' gen/Shape.cpp
wc -c gen/Shape.h gen/Shape.cpp

step "installed files"
for file in /usr/share/applications/io.github.quillmark.Quillmark.desktop \
            /usr/share/metainfo/io.github.quillmark.Quillmark.metainfo.xml \
            /usr/share/doc/quillmark/copyright /usr/share/doc/quillmark/changelog.gz \
            /usr/share/doc/quillmark/CHANGELOG.md \
            /usr/share/icons/hicolor/scalable/apps/quillmark.svg \
            /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quillmark.png \
            /usr/share/man/man1/quillmark.1.gz /usr/share/man/man1/quillmark-gen.1.gz; do
  [[ -s $file ]] || { echo "$file: missing"; exit 1; }
done
echo "desktop entry, AppStream metadata, icons, man pages, copyright and changelogs in place"

step "quillmark under Xvfb"
apt-get install -y -qq --no-install-recommends xvfb xauth xdotool x11-apps netpbm >/dev/null
# xvfb-run starts the server, waits until it is ready and stops it afterwards.
xvfb-run --server-num=42 --server-args="-screen 0 1024x768x24" bash -euo pipefail -c '
  quillmark &
  quillmark=$!
  status=0
  # The About box opens at every start, once the main window is up: the event loop runs.
  picture() { xwd -id "$1" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$2"; }
  if about=$(timeout 60 xdotool search --sync --onlyvisible --name "^About Quillmark$" | head -1)
  then
    main=$(xdotool search --onlyvisible --name "^C\+\+ Quillmark" | head -1)
    echo "windows: \"$(xdotool getwindowname "$main")\", \"$(xdotool getwindowname "$about")\""
    sleep 1  # only for the pictures: let both windows paint
    picture "$main" fresh-install-main.png
    picture "$about" fresh-install-about.png
    kill -0 "$quillmark" || { echo "quillmark ended on its own"; status=1; }
  else
    echo "no About box within 60 seconds"
    status=1
  fi
  kill "$quillmark" 2>/dev/null || true
  wait "$quillmark" 2>/dev/null || true
  exit $status'
EOF

chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
  /bin/bash /root/check.sh
for picture in "$ROOT"/root/fresh-install-*.png; do
  [[ -f $picture ]] || continue
  cp "$picture" "$(dirname "$PACKAGE")/"
  echo "== picture: $(dirname "$PACKAGE")/$(basename "$picture")"
done
echo "== the package installs and runs on a fresh $SUITE"
