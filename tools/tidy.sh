#!/usr/bin/env bash
# clang-tidy over the layers and programs with the checks in .clang-tidy (bug-prone patterns,
# naming); any finding fails. Usage: tools/tidy.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tidy}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DORLAN_BENCHMARKS=OFF >/dev/null
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "$PWD/(ui|menu|builder|installer|orlanlib|runtime|examples)/"
