#!/usr/bin/env bash
# Makes doc/images/dos-runtime.png: OMENU.EXE in DOSBox (under a private Xvfb, keys typed by
# xdotool) on the menu of the first design in the README, opened, as DOSBox's own screenshot.
# Needs dosbox, xvfb and xdotool. Usage: tools/dos-picture.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
exe="$build/dos/OMENU.EXE"
[ -f "$exe" ] || { echo "no $exe: build the target omenu_dos first" >&2; exit 1; }
work=$(mktemp -d)
xvfb=""
dosbox=""
cleanup() {
  [ -n "$dosbox" ] && kill "$dosbox" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/c/OMENU" "$work/shots"
cp "$exe" "$work/c/OMENU/OMENU.EXE"
# The README's first menu: a titled box in the lower middle, help on the top row.
{
  printf '!COLOR1;FRAME=31\r\n        HEADER=30\r\n        BODY=23\r\n        SELECT=112\r\n'
  printf '        HILITE=28\r\n        HELP=48\r\n        DISABLE=24\r\n        SHADOW=8\r\n'
  printf '!ENDCOLOR1;\r\n!FRAME1;\xc9\xc8\xbb\xbc\xcd\xba\r\n'
  printf '!SUBMENU;X=30,Y=15,H=1,O=V,F=1,C=1,T= Office \r\n!MODE;EXPLODE=FALSE\r\n'
  printf '      SHADOW=TRUE\r\n      NOISE=FALSE\r\n'
  key=1
  for item in "List files|Show the files of this folder|DIR" \
              "Show the date|Today''s date and time|DATE" \
              "Disk space|How full the disks are|CHKDSK"; do
    IFS='|' read -r name help command <<<"$item"
    printf '!ITEM;NAME=%s\r\n      DISPLAY=%d\r\n      SELECT=1\r\n      KEY=%d\r\n' "$name" $key $key
    printf '      HELP=%s\r\n!DOS;REM {Enter you DOS commands starting here} \r\n' "$help"
    printf '     %s\r\n!ENDDOS   {Do not add any DOS commands on this line}\r\n' "$command"
    key=$((key + 1))
  done
  printf '!POP\r\n'
} >"$work/c/OMENU/MENU.CFG"
printf '[sdl]\noutput=surface\n[dosbox]\ncaptures=%s\n[cpu]\ncycles=max\n[mixer]\nnosound=true\n' \
  "$work/shots" >"$work/dosbox.conf"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=$(head -1 "$work/display")
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy HOME="$work"
dosbox -conf "$work/dosbox.conf" -noconsole -c "mount c $work/c" -c "c:" -c "CLS" \
  -c "SET OMENUDUMP=C:\\DUMP" -c "C:\\OMENU\\OMENU C:\\OMENU\\MENU.CFG" >/dev/null 2>&1 &
dosbox=$!
for _ in $(seq 100); do [ -f "$work/c/DUMP.SCR" ] && break; sleep 0.2; done
window=$(xdotool search --class dosbox | head -1)
xdotool key --window "$window" --delay 300 Down Down 2>/dev/null
sleep 1
xdotool key --window "$window" ctrl+F5 2>/dev/null
for _ in $(seq 50); do ls "$work/shots"/*.png >/dev/null 2>&1 && break; sleep 0.2; done
mkdir -p doc/images
cp "$(ls "$work/shots"/*.png | head -1)" doc/images/dos-runtime.png
echo "Picture in doc/images/dos-runtime.png"
