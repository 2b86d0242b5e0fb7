#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit and end-to-end tests, the unit tests of a
# clang++ Release build, a g++ Release build, the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, clang-tidy's checks, then a short fuzz run;
# the sources must be clang-format clean.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

tools/setup.sh build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON -DORLAN_BENCHMARKS=ON
# Formatting is part of the build's cleanliness: any drift fails here.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi
# Includes run downwards only, between layers and between the rooms of a layer.
tools/check-rooms.sh
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

# The engine as another project sees it: installed, then the runtime and the examples built
# on the installed package alone, and every installed header compiling on its own from there
# (a public header that includes a private one, which is not installed, fails).
package=$(mktemp -d)
trap 'rm -rf "$package"' EXIT
cmake --install build --prefix "$package/prefix" >/dev/null
headers="$package/prefix/include/orlanmenu"
# shellcheck disable=SC2016 # $1 is the inner shell's
find "$headers" -name '*.h' -printf '%P\n' | sort | xargs -P "$jobs" -I{} sh -c \
  'echo "#include \"{}\"" | c++ -std=c++20 -fsyntax-only -Werror -I"$1" -x c++ - ||
   { echo "installed header {} does not compile alone" >&2; exit 255; }' sh "$headers"
for consumer in runtime examples; do
  cmake -S "$consumer" -B "$package/$consumer" -DCMAKE_PREFIX_PATH="$package/prefix" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$package/$consumer" -j "$jobs" >/dev/null
done

# A second compiler and an optimised build type: every build type must build with both.
tools/setup.sh build-clang -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=ON
ctest --test-dir build-clang --output-on-failure --no-tests=error -j "$jobs" -LE e2e

# The README's build, g++ Release: at -O3 g++ warns of things it does not see at -O2.
tools/setup.sh build-release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=ON

tools/setup.sh build-sanitize -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DORLAN_SANITIZE=ON -DBUILD_TESTING=ON
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs" -LE e2e

# clang-tidy's bug-prone patterns, naming and the functions a reader can hold in mind.
tools/tidy.sh build-tidy

# The menu library fuzzers, about 30 seconds each (clang, libFuzzer).
tools/fuzz.sh 30
