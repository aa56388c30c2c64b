#!/usr/bin/env bash
# A headless script drives the run: waits, a tap at a point, back, and a wait on the report;
# the run ends with the script. A bad line stops the run before it starts, naming the line.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/play.txt" <<'SCRIPT'
# settle, touch the middle of the screen, press back, then wait for frame 30
wait 5
tap 640 360
back
until frames 30 100
SCRIPT
out=$("$holdout" --headless --report --data-dir "$work/data" --script "$work/play.txt")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"frames":30,' || { echo "expected the run to end with the script at frame 30"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }

printf 'wait 2\n\n  # a comment\ntap 10 ten\njump 4\n' > "$work/bad.txt"
set +e
"$holdout" --headless --report --data-dir "$work/data" --script "$work/bad.txt" >/dev/null 2>"$work/err"
status=$?
set -e
cat "$work/err"
[ "$status" -ne 0 ] || { echo "expected a bad script to fail the run"; exit 1; }
grep -q "line 4: 'ten' is not a number" "$work/err" || { echo "expected the bad line's number"; exit 1; }

# A step that fails while running ends the run with status 1 after the report.
printf 'until frames 9999 10\n' > "$work/late.txt"
set +e
out=$("$holdout" --headless --report --data-dir "$work/data" --script "$work/late.txt" 2>"$work/err")
status=$?
set -e
[ "$status" -eq 1 ] || { echo "expected status 1 for a failing step, got $status"; exit 1; }
echo "$out" | tail -n 1 | grep -q '"errors":1' || { echo "expected the report to count the failure"; exit 1; }
grep -q "Script line 1: until frames 9999" "$work/err" || { echo "expected the failing step in the log"; exit 1; }

# A command given words it does not take, and an automatic tap of a widget that never shows
# (a mistyped name), fail the run as a missing widget does: the step and its line named.
# status | message | script
failing=(
    "1|Script line 2: do save: takes no words, got 'now please'|wait 1\ndo save now please\nwait 1\n"
    "1|Script line 1: autotap FireBtm: no widget of that name was shown while it ran|autotap FireBtm 3\nwait 5\n"
    "1|Script line 2: autotap NoSuchButton: no widget of that name was shown while it ran|wait 1\nautotap NoSuchButton 2\nwait 4\nautotap off\nwait 1\n"
    "1|Script line 1: press NoSuchWidget: no widget of that name is shown|press NoSuchWidget 2\n"
)
for entry in "${failing[@]}"; do
    IFS='|' read -r want message text <<<"$entry"
    printf "$text" > "$work/failing.txt"
    set +e
    "$holdout" --headless --report --data-dir "$work/data" --script "$work/failing.txt" >/dev/null 2>"$work/err"
    status=$?
    set -e
    echo "$message -> $status"
    [ "$status" -eq "$want" ] || { cat "$work/err"; echo "expected status $want, got $status"; exit 1; }
    grep -qF -- "$message" "$work/err" || { cat "$work/err"; echo "expected the message: $message"; exit 1; }
done
