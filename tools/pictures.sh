#!/usr/bin/env bash
# Makes the README's pictures again (doc/images/*.svg) from the programs' own screens:
# orlanscreens drives each program headless by scripted keys and writes its text screen as
# SVG. Usage: tools/pictures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target orlanscreens
mkdir -p doc/images
scenes="builder colours installer runtime first-command first-design first-try"
for scene in $scenes; do
  "$build/tools/screens/orlanscreens" "$scene" "doc/images/$scene.svg"
done
echo "Pictures in doc/images: $scenes"
if [ -f "$build/dos/OMENU.EXE" ] && command -v dosbox Xvfb xdotool >/dev/null; then
  tools/dos-picture.sh "$build"
fi
