#!/usr/bin/env bash
# The battle screen: a headless picture shows the health bar, the aiming cross and the fire
# button; a script presses and taps the fire button, `aim` turns the view at a point only as
# far as the scene allows, and a bad `aim` line fails before the run with its line number.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/shot.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
wait 60
screenshot $work/battle.png
press FireBtn 5
autotap FireBtn 12
aim 100 1.5 0
until playerYaw 120 300
aim -100 1.5 0
until playerYaw 240 300
autotap off
aim off
wait 10
SCRIPT
out=$("$holdout" --headless --battle 1 --report --data-dir "$work/data" --script "$work/shot.txt")
echo "$out" | tail -n 1
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"playerYaw":240' || { echo "expected the view at the scene's right limit"; exit 1; }
echo "$report" | grep -q '"lastClick":"FireBtn"' || { echo "expected the fire button pressed"; exit 1; }

# A few pixels of the 1280x720 picture, from its top left: the health bar is red, the fire
# button under the right thumb red, the cross's centre white.
python3 - "$work/battle.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
pos, chunks = 8, {}
idat = b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
assert (width, height, depth) == (1280, 720, 8), (width, height, depth)
channels = {2: 3, 6: 4}[colour]
raw = zlib.decompress(idat)
stride = width * channels
rows, previous = [], bytearray(stride)
for y in range(height):
    filt = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        left = line[i - channels] if i >= channels else 0
        up = previous[i]
        corner = previous[i - channels] if i >= channels else 0
        if filt == 1:
            line[i] = (line[i] + left) & 255
        elif filt == 2:
            line[i] = (line[i] + up) & 255
        elif filt == 3:
            line[i] = (line[i] + (left + up) // 2) & 255
        elif filt == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    rows.append(line)
    previous = line
def pixel(x, y):
    return tuple(rows[y][x * channels:x * channels + 3])
checks = {
    "health bar": (pixel(200, 40), lambda r, g, b: r > 150 and g < 100 and b < 100),
    "fire button": (pixel(1160, 590), lambda r, g, b: r > 150 and g < 120 and b < 120),
    "cross centre": (pixel(640, 360), lambda r, g, b: min(r, g, b) > 200),
}
failed = [f"{name} {rgb}" for name, (rgb, ok) in checks.items() if not ok(*rgb)]
if failed:
    sys.exit("unexpected pixels: " + ", ".join(failed))
PY

# A bad aim line stops the run before it starts, naming its line.
printf 'wait 1\naim zombies\n' > "$work/bad.txt"
if err=$("$holdout" --headless --battle 1 --data-dir "$work/bad" --script "$work/bad.txt" 2>&1); then
    echo "expected the bad aim line to fail"; exit 1
fi
echo "$err" | grep -q "line 2: aim: needs zombie, a point X Y Z, or off" || { echo "expected the line's message, got: $err"; exit 1; }
