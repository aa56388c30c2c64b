#!/usr/bin/env bash
# What the command line names is checked before the game starts: each case gives the status
# and a part of the message the player sees, and no case leaves a file it should not.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

mkdir "$work/folder"
printf 'not a folder' > "$work/file"
printf 'wait 1\nwait 2\ntap %s\n' "$(head -c 5000 /dev/zero | tr '\0' 'x')" > "$work/long.txt"
# A step name made of 200 letters and a bell: the message shows at most 80 characters, no bell.
printf 'wait 1\n%s\a\n' "$(head -c 200 /dev/zero | tr '\0' 'q')" > "$work/noisy.txt"
short80=$(head -c 80 /dev/zero | tr '\0' 'q')

# status | message part | arguments
cases=(
    "2|--screen sides must be at most 16384|--headless --frames 1 --screen 1073741824x720"
    "2|--screen sides must be at most 16384|--headless --frames 1 --screen 16385x16 --screenshot $work/big.png"
    "2|is a folder, not a file|--headless --frames 1 --script $work/folder"
    "2|cannot read the script|--headless --frames 1 --script $work/missing.txt"
    "1|line 3: the line is longer than 4096 bytes|--headless --frames 1 --script $work/long.txt"
    "1|line 2: unknown step '$short80...'|--headless --frames 1 --script $work/noisy.txt"
    "2|--data-dir $work/file is not a folder|--headless --frames 1 --data-dir $work/file"
    "2|--data-dir $work/file/data cannot be created|--headless --frames 1 --data-dir $work/file/data"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r want message args <<<"$entry"
    # shellcheck disable=SC2086
    set +e
    "$holdout" $args --report >"$work/out" 2>"$work/err"
    status=$?
    set -e
    echo "holdout $args -> $status"
    [ "$status" -eq "$want" ] || { cat "$work/err"; echo "expected status $want, got $status"; exit 1; }
    grep -qF -- "$message" "$work/err" || { cat "$work/err"; echo "expected the message: $message"; exit 1; }
    if grep -q $'\a' "$work/err"; then
        echo "a control character of the script reached the message"
        exit 1
    fi
    # Refused before the game starts: no run report.
    [ ! -s "$work/out" ] || { cat "$work/out"; echo "expected no run"; exit 1; }
done
[ ! -e "$work/big.png" ] || { echo "a refused screen size must not leave a screenshot"; exit 1; }
[ "$(cat "$work/file")" = "not a folder" ] || { echo "the file named as data folder was changed"; exit 1; }

# A screen at the largest side still runs.
"$holdout" --headless --frames 2 --screen 16384x8 --data-dir "$work/data" >/dev/null
