#!/usr/bin/env bash
# Redraws the PNG sizes of the program's icon from packaging/icons/jizdomer.svg.
#   scripts/make-icons.sh [BUILD-DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
"$root/scripts/build.sh" "$dir" >/dev/null
cmake --build "$root/$dir" --target jizdomer_ikony >/dev/null
QT_QPA_PLATFORM=offscreen "$root/$dir/packaging/jizdomer_ikony" "$root/packaging/icons/jizdomer.svg" "$root/packaging/icons"
