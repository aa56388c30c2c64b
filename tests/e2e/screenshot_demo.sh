#!/usr/bin/env bash
# A headless demo run draws offscreen and keeps its last frame as a PNG of the lit scene.
set -euo pipefail
holdout="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$holdout" --headless --demo --screen 320x180 --data-dir "$dir" --screenshot "$dir/out.png"
[ -s "$dir/out.png" ] || { echo "expected a screenshot"; exit 1; }
signature=$(head -c 8 "$dir/out.png" | od -An -tx1 | tr -d ' \n')
[ "$signature" = "89504e470d0a1a0a" ] || { echo "expected a PNG, got $signature"; exit 1; }
# The header's width and height are the screen's.
# Read the bytes without a pipe that closes early: a writer cut off by head fails pipefail.
size=$(od -An -tu1 -j 16 -N 8 "$dir/out.png" | tr -s ' ')
[ "$size" = " 0 0 1 64 0 0 0 180" ] || { echo "expected 320x180, got$size"; exit 1; }
