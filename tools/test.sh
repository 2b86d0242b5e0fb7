#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit and end-to-end tests, then the unit tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer (with a short fuzz run).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

tools/setup.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

tools/setup.sh build-sanitize -DORLAN_SANITIZE=ON -DORLAN_BENCHMARKS=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE e2e

# The menu library fuzzers, about 30 seconds each (clang, libFuzzer).
tools/fuzz.sh 30
