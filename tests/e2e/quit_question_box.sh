#!/usr/bin/env bash
# The back key on the start menu asks whether to quit, in the message box, drawn headless
# over the dimmed menu.
set -euo pipefail
holdout="$1"
pixel="$(dirname "$holdout")/tests/png_pixel"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_menu_lines "$work/play.txt"
printf 'back\nwait 3\nscreenshot %s\n' "$work/quit.png" >> "$work/play.txt"
out=$("$holdout" --headless --report --data-dir "$work/data" --script "$work/play.txt")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"gameState":"GAME_STATE_CHECK_SAVEGAME"' || { echo "expected the start menu"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
[ -s "$work/quit.png" ] || { echo "expected the screenshot of the box"; exit 1; }
# The face of the menu's cloud button, below the box, shows through the dim darkened.
read -r r g b < <("$pixel" "$work/quit.png" 640 120)
echo "menu button under the dim: $r $g $b"
[ "$r" -lt 25 ] && [ "$g" -lt 25 ] && [ "$b" -lt 30 ] || { echo "expected the menu dimmed behind the box"; exit 1; }
