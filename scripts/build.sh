#!/usr/bin/env bash
# build.sh DIR [cmake options...] — configures (once) and builds into DIR.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$root/$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$root/$dir" "${gen[@]}" "$@" >/dev/null
fi
cmake --build "$root/$dir" --parallel "$(nproc)"
