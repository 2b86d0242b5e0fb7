#!/usr/bin/env bash
# Checks that includes run downwards only: between layers, by the list below, and between the
# rooms of a folder, by the order of the table headed "| room |" in that folder's README
# (ground first); and that no include circle closes anywhere, not even inside a room. A
# table's first cell names its room's folders (`shell/`) or the folder's own files by stem
# (`UiState` for UiState.h and UiState.cpp); names in one cell share a room. Every source file
# of such a folder must belong to a room; and that every function is defined in the room that
# declares it. Prints each fault; exits 1 on any.
set -euo pipefail
cd "$(dirname "$0")/.."

# The layers each layer may include besides itself; folders not named here (tests, benchmarks,
# fuzzers, end-to-end tests) may include anything.
declare -A layer_below=(
  [ui]=""
  [menu]="ui"
  [builder]="menu ui"
  [installer]="ui"
  [runtime]="menu ui"
  [examples]="menu ui"
  [orlanlib]="menu ui"
  [dos]="menu ui"
)

faults=0

# Layers: a file of layer L including "M/..." of another layer M that is not below L.
for layer in "${!layer_below[@]}"; do
  [ -d "$layer" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=${hit#*#include \"}
    target=${target%%\"*}
    other=${target%%/*}
    [ "$other" != "$target" ] || continue
    [ -n "${layer_below[$other]+known}" ] || continue
    [ "$other" != "$layer" ] || continue
    case " ${layer_below[$layer]} " in
      *" $other "*) ;;
      *)
        echo "$file: the layer $layer includes $target of the layer $other above or beside it"
        faults=1
        ;;
    esac
  done < <(grep -rn --include='*.cpp' --include='*.h' '^#include "' "$layer" || true)
done

# Rooms: every folder of the layers whose README has a room table.
layers=()
for layer in "${!layer_below[@]}"; do
  [ -d "$layer" ] && layers+=("$layer")
done
while IFS= read -r readme; do
  house=$(dirname "$readme")
  files=$(find "$house" \( -name '*.cpp' -o -name '*.h' \) | sort)
  [ -n "$files" ] || continue
  # shellcheck disable=SC2086
  if ! awk -v house="$house" -v readme="$readme" '
    # The room of a path inside the house, or "" when no row holds it.
    function room_of(path,    rest, first, stem) {
      rest = substr(path, length(house) + 2)
      first = rest
      sub(/\/.*/, "", first)
      if (first != rest) return (first "/") in rank ? first "/" : ""
      stem = rest
      sub(/\..*/, "", stem)
      return stem in rank ? stem : ""
    }
    FNR == 1 { part++ }
    part == 1 {
      if (!in_table && $0 ~ /^\| *room *\|/) { in_table = 1; next }
      if (!in_table) next
      if ($0 !~ /^\|/) { in_table = 0; done = 1; nextfile }
      if ($0 ~ /^\|[- |:]*$/) next
      cell = $0
      sub(/^\| */, "", cell)
      sub(/ *\|.*/, "", cell)
      rows++
      while (match(cell, /`[^`]+`/)) {
        rank[substr(cell, RSTART + 1, RLENGTH - 2)] = rows
        cell = substr(cell, RSTART + RLENGTH)
      }
      next
    }
    part == 2 {
      r = room_of($0)
      if (r == "") { print $0 ": in no room of " readme; bad = 1 }
      next
    }
    part == 3 {
      file = $0
      sub(/:.*/, "", file)
      target = $0
      sub(/^[^"]*"/, "", target)
      sub(/".*/, "", target)
      if (index(target, house "/") != 1) next
      from = room_of(file)
      to = room_of(target)
      if (from == "" || to == "") next
      if (rank[to] > rank[from]) {
        print file ": the room " from " includes " target " of the room " to " above it"
        bad = 1
      }
    }
    END { exit bad }
  ' "$readme" <(printf '%s\n' $files) <(grep -Hn '^#include "' $files || true); then
    faults=1
  fi
done < <(grep -rl --include=README.md '^| *room *|' "${layers[@]}" | sort)

# Circles: a header, its source and its private half in detail/ are one piece (MenuModel.h and
# MenuModel.cpp; DosFile.cpp and detail/DosFile.h); no piece may reach itself again through
# includes, even inside one room.
circles=$(
  for layer in "${layers[@]}"; do
    grep -rH --include='*.cpp' --include='*.h' '^#include "' "$layer" || true
  done | awk '
    function piece(path) {
      sub(/\.[^.\/]*$/, "", path)
      sub(/\/detail\//, "/", path)
      return path
    }
    {
      file = $0
      sub(/:.*/, "", file)
      target = $0
      sub(/^[^"]*"/, "", target)
      sub(/".*/, "", target)
      if (piece(file) != piece(target)) print piece(file), piece(target)
    }' | tsort 2>&1 >/dev/null | awk '
    /input contains a loop/ { if (loop != "") print loop; loop = ""; next }
    { sub(/^tsort: /, ""); loop = loop == "" ? $0 : loop " -> " $0 }
    END { if (loop != "") print loop }' || true
)
if [ -n "$circles" ]; then
  while IFS= read -r loop; do
    echo "an include circle: $loop -> ${loop%% *}"
  done <<<"$circles"
  faults=1
fi

# Definitions: a function is defined in the room that declares it, so that no room depends on
# another above it at link time where no include shows it. A room here is a row of a room
# table, or a whole layer where its README has none; universal-ctags reads the declarations
# and definitions (functions of an unnamed namespace and local classes have no declaration
# elsewhere and are left out). The seams are the platform layer's declarations that a program
# for another machine defines for itself: the console a program starts with is
# ui/console/StartConsole.cpp's on a host and the DOS runtime's own in dos/.
if ! command -v ctags >/dev/null || ! ctags --version | grep -q Universal; then
  echo "check-rooms: universal-ctags is missing (tools/setup.sh installs it)" >&2
  exit 1
fi
readmes=$(grep -rl --include=README.md '^| *room *|' "${layers[@]}" | sort)
# shellcheck disable=SC2086
if ! awk '
  BEGIN { seam["ui::MakeStartConsole"] = 1 }
  # Every row of every room table: rank[house, name] is the row of a stem or folder/.
  FILENAME ~ /README\.md$/ {
    if (FNR == 1) { house = FILENAME; sub(/\/README\.md$/, "", house); houses[house] = 1; in_table = 0; row = 0 }
    if (!in_table && $0 ~ /^\| *room *\|/) { in_table = 1; next }
    if (!in_table) next
    if ($0 !~ /^\|/) { in_table = 0; nextfile }
    if ($0 ~ /^\|[- |:]*$/) next
    cell = $0
    sub(/^\| */, "", cell)
    sub(/ *\|.*/, "", cell)
    row++
    while (match(cell, /`[^`]+`/)) {
      rank[house, substr(cell, RSTART + 1, RLENGTH - 2)] = row
      cell = substr(cell, RSTART + RLENGTH)
    }
    next
  }
  # The room of a path: its row in the deepest house whose table holds it, else its layer.
  function room_of(path,    house, rest, first, stem, best) {
    best = ""
    for (house in houses) {
      if (index(path, house "/") != 1 || length(house) <= length(best)) continue
      rest = substr(path, length(house) + 2)
      first = rest
      sub(/\/.*/, "", first)
      if (first != rest) { if ((house SUBSEP first "/") in rank) best = house }
      else { stem = rest; sub(/\..*/, "", stem); if ((house SUBSEP stem) in rank) best = house }
    }
    if (best == "") { sub(/\/.*/, "", path); return path }
    rest = substr(path, length(best) + 2)
    first = rest
    sub(/\/.*/, "", first)
    if (first != rest) return best ":" rank[best, first "/"]
    sub(/\..*/, "", rest)
    return best ":" rank[best, rest]
  }
  {
    split($0, f, "|")
    if (f[3] ~ /__anon/) next
    key = f[3] "::" f[2]
    # A definition in a header declares itself; a seam is defined by each platform.
    if (f[1] != "prototype" && (f[4] ~ /\.h$/ || key in seam)) next
    if (f[1] == "prototype") { declared[key, room_of(f[4])] = 1; anywhere[key] = 1 }
    else { defs[++n] = key; where[n] = f[4] }
  }
  END {
    for (i = 1; i <= n; i++) {
      key = defs[i]
      if (!(key in anywhere) || ((key, room_of(where[i])) in declared)) continue
      print where[i] ": " key " is declared in another room"
      bad = 1
    }
    exit bad
  }
' $readmes <(ctags -x --_xformat='%K|%N|%s|%F' --kinds-C++=fp --extras=-F --languages=C++ \
  --langmap=C++:+.h -R "${layers[@]}"); then
  faults=1
fi

if [ "$faults" -ne 0 ]; then
  echo "check-rooms: includes or definitions out of their rooms (see above)" >&2
  exit 1
fi
