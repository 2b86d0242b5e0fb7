#!/usr/bin/env bash
# Sets up (installs what is missing, builds) and starts the menu builder in this terminal.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/setup.sh" "$here/build"
if [ -x "$here/build/builder/orlanbld" ]; then
  exec "$here/build/builder/orlanbld"
fi
echo "The builder is not part of this build yet; everything else is built in $here/build."
