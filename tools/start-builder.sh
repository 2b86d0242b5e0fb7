#!/usr/bin/env bash
# Sets up (installs what the build needs, builds the builder alone) and starts the menu
# builder in this terminal.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/setup.sh" --only orlanbld "$here/build"
exec "$here/build/builder/orlanbld"
