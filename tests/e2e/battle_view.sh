#!/usr/bin/env bash
# In a battle the player turns the view: a finger dragged on the left half turns it by the
# finger's pixels, one on the right half does not, and the held Right arrow turns it further.
# Resized to 960x540, the halves are the new screen's: x 700 no longer turns, and the fire
# button pressed where it now shows fires. The same script runs in a window (SDL's offscreen
# driver), its input sent as SDL events and its resize made by SDL, and must do the same.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 60 pixels after the first moved frame at 0.18 degrees a pixel: 180 + 10.8, and again 202.
cat > "$work/view.txt" <<'SCRIPT'
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
wait 30
until playerYaw 180 5
down 200 300
move 210 300
move 230 300
move 250 300
move 270 300
up 270 300
wait 30
until playerYaw 191 600
down 1000 300
move 1040 300
move 1080 300
up 1080 300
wait 30
until playerYaw 191 5
resize 960 540
wait 3
down 100 300
move 110 300
move 130 300
move 150 300
move 170 300
up 170 300
wait 30
until playerYaw 202 600
down 700 300
move 740 300
move 780 300
up 780 300
wait 30
until playerYaw 202 5
hold RightArrow 30
wait 40
press FireBtn 5
wait 30
SCRIPT

check() {
    local what="$1" report="$2"
    echo "$report" | grep -q '"errors":0' || { echo "$what: expected no errors"; exit 1; }
    echo "$report" | grep -q '"gameState":"GAME_STATE_ACTION_PHRASE"' || { echo "$what: expected the battle"; exit 1; }
    echo "$report" | grep -q '"lineStand":1,"columStand":1' || { echo "$what: expected the default point"; exit 1; }
    echo "$report" | grep -q '"rounds":7,' || { echo "$what: expected one shot of the fire button pressed in the small screen"; exit 1; }
    local yaw
    yaw=$(echo "$report" | sed -n 's/.*"playerYaw":\([0-9]*\).*/\1/p')
    [ -n "$yaw" ] && [ "$yaw" -gt 202 ] && [ "$yaw" -lt 230 ] || { echo "$what: expected the arrow key to turn on from 202, got '$yaw'"; exit 1; }
}

out=$("$holdout" --headless --battle 1 --report --data-dir "$work/data" --script "$work/view.txt")
echo "$out"
check headless "$(echo "$out" | tail -n 1)"

# The software GL driver keeps a few allocations to the end of the process, outside our code.
out=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$holdout" --battle 1 --report --data-dir "$work/window" \
      --script "$work/view.txt")
echo "$out"
check windowed "$(echo "$out" | tail -n 1)"

# A resize to no size stops the run before it starts, naming its line.
printf 'wait 1\nresize 0 540\n' > "$work/bad.txt"
if err=$("$holdout" --headless --battle 1 --data-dir "$work/bad" --script "$work/bad.txt" 2>&1); then
    echo "expected the bad resize line to fail"; exit 1
fi
echo "$err" | grep -q "line 2: resize: needs a width and a height from 1 to 16384 pixels, got '0'" || { echo "expected the line's message, got: $err"; exit 1; }
