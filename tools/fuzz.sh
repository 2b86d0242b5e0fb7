#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for the given seconds
# (default 60), starting from the checked-in libraries and menu source files. New inputs
# collect in build-fuzz/corpus/<target>; a finding leaves its input in build-fuzz/findings and
# fails, and so does a fuzzer that leaves its scratch folder behind.
# Usage: tools/fuzz.sh [seconds]; ORLAN_FUZZ_BUILD names another build directory, so that
# two runs at once do not share one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${ORLAN_FUZZ_BUILD:-build-fuzz}
targets=(LibraryReadFuzz LibraryPackFuzz MenuSourceReadFuzz)

CXX=clang++ CC=clang cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DORLAN_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

mkdir -p "$build/findings"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds=tests/menu/fixtures
  extra=()
  if [ "$target" = MenuSourceReadFuzz ]; then
    seeds=tests/builder/fixtures
    extra=(-dict=fuzz/MenuSourceReadFuzz.dict)
  fi
  echo "== $target for ${seconds}s"
  # The subshell becomes the fuzzer (exec), so its process id names the fuzzer's scratch folder.
  (
    echo "$BASHPID" >"$build/$target.pid"
    exec "$build/fuzz/$target" "$corpus" "$seeds" "${extra[@]}" -max_total_time="$seconds" \
      -max_len=8192 -timeout=10 -print_final_stats=1 -artifact_prefix="$build/findings/$target-"
  ) 2>"$build/$target.log" || { tail -40 "$build/$target.log"; exit 1; }
  pid=$(cat "$build/$target.pid")
  for left in /dev/shm/orlanfuzz-"$pid"-* "${TMPDIR:-/tmp}"/orlanfuzz-"$pid"-*; do
    [ -e "$left" ] && { echo "$target left its scratch folder $left" >&2; exit 1; }
  done
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$target.log" | sed 's/^/   /'
done
