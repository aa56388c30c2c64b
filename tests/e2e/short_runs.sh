#!/usr/bin/env bash
# Runs that end in their first frames, while the hub's routines still wait, end cleanly: under
# the sanitizer build a routine frame left at exit would fail the run as a leak.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for frames in 1 2 3 4 5; do
    set +e
    "$holdout" --headless --frames "$frames" --data-dir "$work/data-$frames" >/dev/null 2>"$work/err"
    status=$?
    set -e
    if [ "$status" -ne 0 ] || grep -q "LeakSanitizer" "$work/err"; then
        cat "$work/err"
        echo "a run of $frames frames ended with status $status"
        exit 1
    fi
done
