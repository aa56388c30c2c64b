#!/usr/bin/env bash
# The first battle played in a window (SDL's offscreen driver), the script's steps sent as SDL
# events through the window's own input path: the back key asks to quit on the start menu and
# pauses the battle, the mouse plays from the start menu to the map, through mission 1 won by
# the fire button and the result back to the map; the window resized keeps the map laid out and its buttons where
# the mouse finds them. A scripted window steps time by the frame as headless does, so the
# run takes its frames, not minutes. Screenshots of the start menu, map, battle and result are
# checked at a few pixels, and sound went out through the device.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pixel="$(dirname "$holdout")/tests/png_pixel"

cat > "$work/loop.txt" <<SCRIPT
until gameState GAME_STATE_CHECK_SAVEGAME 600
until startMenu true 600
back
wait 3
screenshot $work/quit.png
tap BtnNo
wait 3
screenshot $work/start.png
tap BtnPlay
until gameState GAME_STATE_MAP 6000
wait 15
tap MapItem1
tap BtnStart
tap BtnPlayBattle
until gameState GAME_STATE_ACTION_PHRASE 6000
tap TouchToPlay
wait 30
back
until pauseShown true 30
tap BtnResume
until pauseShown false 60
aim zombie
autotap FireBtn 12
wait 120
screenshot $work/battle.png
until battleResult won 20000
autotap off
wait 300
screenshot $work/result.png
tap BtnQuit
until gameState GAME_STATE_MAP 6000
wait 90
screenshot $work/map.png
resize 960 540
wait 3
screenshot $work/small.png
tap BtnOption
until optionsShown true 60
SCRIPT

# The software GL driver keeps a few allocations to the end of the process, outside our code.
out=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      "$holdout" --seed 5 --clock 2026-03-02T10:00:00Z --report --data-dir "$work/data" --script "$work/loop.txt" 2>&1)
report=$(echo "$out" | tail -n 1)
echo "$report"
echo "$report" | grep -q '"errors":0,"warnings":0' || { echo "$out" | grep -E '^\[(error|warning)\]'; echo "expected no error or warning"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map at the end"; exit 1; }
echo "$report" | grep -q '"curMis":2' || { echo "expected mission 2 next"; exit 1; }
echo "$report" | grep -q '"notices":\["Do you really want to quit the game?"\]' || { echo "expected the quit question"; exit 1; }
echo "$report" | grep -q '"optionsShown":true' || { echo "expected the options opened in the resized window"; exit 1; }
played=$(echo "$out" | sed -n 's/.*Sound device closed: \([0-9]*\) sounds played.*/\1/p')
[ -n "$played" ] && [ "$played" -gt 0 ] || { echo "expected sounds played on the device, got '$played'"; exit 1; }

# expect FILE WIDTH HEIGHT NAME X Y TEST...: the pixel at X Y (from the bottom left) passes
# the test, an arithmetic expression of r, g and b.
expect() {
    local file="$1" width="$2" height="$3"
    shift 3
    local size
    size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$file")
    [ "$size" = "${width}x${height}" ] || { echo "$(basename "$file"): expected ${width}x${height}, got $size"; exit 1; }
    while [ $# -gt 0 ]; do
        local name="$1" x="$2" y="$3" test="$4"
        shift 4
        local r g b
        read -r r g b < <("$pixel" "$file" "$x" "$y")
        (( $test )) || { echo "$(basename "$file"): $name at $x,$y is $r $g $b"; exit 1; }
    done
}

expect "$work/quit.png" 1280 720 \
    "the question box's Yes" 420 219 'b > r + 15 && b > 60' \
    "the dimmed Play button" 640 398 'b < 60'
expect "$work/start.png" 1280 720 \
    "the red title" 380 529 'r > 180 && g < 100 && b < 100' \
    "the Play button" 640 319 'b > r + 15 && b > 60'
expect "$work/battle.png" 1280 720 \
    "the health bar" 200 679 'r > 150 && g < 100 && b < 100' \
    "the fire button" 1160 129 'r > 120 && g < 80 && b < 80' \
    "the cross's centre" 640 359 'r > 200 && g > 200 && b > 200'
expect "$work/result.png" 1280 720 \
    "the cash icon" 290 239 'g > 120 && r < 100 && b < 100' \
    "the continue button" 640 119 'b > r + 15 && b > 60'
# Mission 2's tile is lit, mission 3's still dark; the same at three quarters the size.
expect "$work/map.png" 1280 720 \
    "the cash icon" 40 683 'g > 120 && r < 100 && b < 100' \
    "mission 2's tile" 420 389 'b > r + 15 && b > 60' \
    "mission 3's tile" 590 389 'b < 50'
expect "$work/small.png" 960 540 \
    "the cash icon" 30 512 'g > 120 && r < 100 && b < 100' \
    "mission 2's tile" 315 300 'b > r + 15 && b > 60' \
    "mission 3's tile" 445 300 'b < 50'
