#!/usr/bin/env bash
# Remakes the bitmaps of images/ from the drawing code of the dialogs (src/dialogs/Znaky.cpp).
#   scripts/make-images.sh [BUILD-DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
if [ ! -f "$root/$dir/CMakeCache.txt" ]; then
  gen=()
  command -v ninja >/dev/null && gen=(-G Ninja)
  cmake -S "$root" -B "$root/$dir" "${gen[@]}" >/dev/null
fi
cmake --build "$root/$dir" --target jizdomer_obrazky >/dev/null
"$root/$dir/src/dialogs/jizdomer_obrazky" "$root/images"
