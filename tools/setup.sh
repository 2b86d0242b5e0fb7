#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages) when something is missing,
# then configures and builds.
# Usage: tools/setup.sh [--only TARGET] [build-dir] [extra cmake options...]
# With --only, just what a build of the programs needs is installed, and only TARGET is built.
set -euo pipefail
cd "$(dirname "$0")/.."

target=""
if [ "${1:-}" = "--only" ]; then
  target=$2
  shift 2
fi

packages=(cmake make g++ libncurses-dev)
[ -n "$target" ] || packages+=(libgtest-dev libgmock-dev libbenchmark-dev tmux clang clang-format
                                clang-tidy universal-ctags libclang-rt-dev locales dosbox
                                binutils g++-multilib xvfb xdotool libvterm-dev pkg-config
                                dialog whiptail)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

build=${1:-build}
shift || true
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)" ${target:+--target "$target"}
