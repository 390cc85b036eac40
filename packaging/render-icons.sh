#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG into the icon theme tree under data/icons. The PNGs
# are kept in the repository, so that building needs no SVG renderer; run this (make icons)
# after changing the SVG, and commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
readonly THEME=data/icons/hicolor
readonly SVG=$THEME/scalable/apps/quillmark.svg
for size in 16 32 48 64 128 256; do
  mkdir -p "$THEME/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --output "$THEME/${size}x${size}/apps/quillmark.png" "$SVG"
done
# The Windows programs' icon, from the same pictures.
packaging/windows/make-icon.py data/icons/quillmark.ico \
  $(for size in 16 32 48 64 128 256; do echo "$THEME/${size}x${size}/apps/quillmark.png"; done)
