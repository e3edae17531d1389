#!/usr/bin/env bash
# build.sh DIR [cmake options...] — configures (once) and builds into DIR. Our own builds treat
# warnings as errors (JIZDOMER_WERROR; an option given here wins); a plain cmake leaves it off.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$root/$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$root/$dir" "${gen[@]}" -DJIZDOMER_WERROR=ON "$@" >/dev/null
elif ! grep -q '^JIZDOMER_WERROR:' "$root/$dir/CMakeCache.txt"; then
  # A build folder configured before the option existed keeps building strictly.
  cmake "$root/$dir" -DJIZDOMER_WERROR=ON >/dev/null
fi
# With ninja, no new compiler starts while the load is above the core count, so that
# several builds on one machine share it instead of thrashing.
extra=()
[ ${#gen[@]} -gt 0 ] && extra=(-- -l "$(nproc)")
cmake --build "$root/$dir" --parallel "$(nproc)" "${extra[@]}"
