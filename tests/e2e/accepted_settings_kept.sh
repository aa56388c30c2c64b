#!/usr/bin/env bash
# Settings accepted on the options screen are stored at once: the music switched off and the
# sensitivity set on the map, then Accept, then the process killed before any save; the next
# start has both. The options screen is drawn at 1280x720: the music's off button is at
# (660, 480), the middle of the sensitivity slider at (786, 560).
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill -9 "$game" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
seed_finished_tutorial "$work/data"

# After Accept the screen is opened again and the off button pressed once more: its log line,
# a second "关闭按钮", tells that Accept is behind; the game then waits to be killed.
start_to_map_lines "$work/options.txt" 120
cat >> "$work/options.txt" <<'SCRIPT'
tap BtnOption
until optionsShown true 5
wait 2
tap 660 480
wait 2
tap 786 560
wait 2
until music false 5
until sensitivity 1.55 5
tap BtnAccept
until optionsShown false 5
wait 5
tap BtnOption
until optionsShown true 5
wait 2
tap 660 480
wait 100000
SCRIPT

"$holdout" --headless --screen 1280x720 --data-dir "$work/data" --script "$work/options.txt" 2> "$work/log" &
game=$!
for _ in $(seq 480); do
    [ "$(grep -c '关闭按钮' "$work/log")" -ge 2 ] && break
    kill -0 "$game" 2>/dev/null || { cat "$work/log"; echo "expected the game to wait for the kill"; exit 1; }
    sleep 0.5
done
[ "$(grep -c '关闭按钮' "$work/log")" -ge 2 ] || { echo "expected the options screen opened again after Accept"; exit 1; }
kill -9 "$game"
wait "$game" 2>/dev/null || true
game=""

again=$("$holdout" --headless --report --frames 30 --data-dir "$work/data" | tail -n 1)
echo "$again"
echo "$again" | grep -q '"music":false' || { echo "expected the accepted music off after the kill"; exit 1; }
echo "$again" | grep -q '"sensitivity":1.55' || { echo "expected the accepted sensitivity 1.55 after the kill"; exit 1; }
echo "$again" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
