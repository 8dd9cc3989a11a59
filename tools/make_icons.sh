#!/usr/bin/env bash
# Turns the hand-drawn program icon assets/icons/quillmere.svg into the PNG sizes beside it
# (assets/icons/quillmere-<size>.png), for the window icon and the desktop's icon theme.
# The PNGs are committed; run this only after changing the SVG. Needs rsvg-convert
# (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" assets/icons/quillmere.svg -o "assets/icons/quillmere-$size.png"
done
ls -l assets/icons/quillmere-*.png
