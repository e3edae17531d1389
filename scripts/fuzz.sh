#!/usr/bin/env bash
# fuzz.sh [SECONDS] — builds the libFuzzer targets of fuzz/ with clang++ in build-fuzz/ and runs
# each for SECONDS (default 20), starting from the seeds in fuzz/corpus/<target>/. What a run
# finds beyond the seeds stays in build-fuzz/korpus/<target>/ for the next run; an input that
# crashes, leaks or takes more than a second is written to build-fuzz/nalezy/ and the script fails.
set -euo pipefail
sekund=${1:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build-fuzz

# clang++ with its libFuzzer runtime; Debian's clang brings both.
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q 'install ok installed'; then
  echo "Instaluji clang a libFuzzer (clang libclang-rt-dev)"
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${gen[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DJIZDOMER_FUZZ=ON -DJIZDOMER_BENCHMARKS=OFF -DJIZDOMER_WERROR=ON >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" --target jizdomer_fuzz

# Target and the longest input it gets: a line file of a few hundred records, a normative of up to
# 255 columns, a line file with the computation's header, a train list of some tens of trains.
cile=(fuzz_trat:32768 fuzz_normativ:8192 fuzz_vypocet:16384 fuzz_vlaky:16384)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
mkdir -p "$dir/nalezy"
for c in "${cile[@]}"; do
  cil=${c%%:*}
  delka=${c##*:}
  korpus=$dir/korpus/$cil
  mkdir -p "$korpus"
  echo "== $cil: $sekund s"
  # New inputs go into the first folder; the seeds in the second stay as they are.
  "$dir/fuzz/$cil" "$korpus" "$root/fuzz/corpus/$cil" \
    -max_total_time="$sekund" -timeout=1 -rss_limit_mb=2048 -max_len="$delka" \
    -artifact_prefix="$dir/nalezy/$cil-" -print_final_stats=1 2>"$dir/$cil.log" || {
    tail -n 60 "$dir/$cil.log"
    echo "$cil našel chybu; vstup je v $dir/nalezy/." >&2
    exit 1
  }
  grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' "$dir/$cil.log" || true
done
echo "Fuzzing prošel."
