#!/bin/sh
# Start-up against the bare process: medians of interleaved runs of `holdout --help` and a
# headless start of four frames with a fresh data folder.
# Usage: [DATA_ROOT=dir] bench/startup.sh [path/to/holdout] [runs]
# The data folders go in DATA_ROOT, by default /dev/shm where there is one: a first start's
# stored settings are synced to disk several times, and on a shared disk those waits would
# drown the start's own work (set DATA_ROOT=/tmp to see them).
set -eu
exe=${1:-build/holdout}
runs=${2:-11}
if [ -z "${DATA_ROOT:-}" ]; then
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then DATA_ROOT=/dev/shm; else DATA_ROOT=${TMPDIR:-/tmp}; fi
fi
work=$(mktemp -d "$DATA_ROOT/holdout-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
now() { date +%s%N; }
i=0
while [ "$i" -lt "$runs" ]; do
    t0=$(now); "$exe" --help >/dev/null; t1=$(now)
    echo $(( (t1 - t0) / 1000 )) >>"$work/help"
    rm -rf "$work/data"; mkdir "$work/data"
    t0=$(now); "$exe" --headless --frames 4 --data-dir "$work/data" >/dev/null 2>&1; t1=$(now)
    echo $(( (t1 - t0) / 1000 )) >>"$work/start"
    i=$((i + 1))
done
median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
help=$(median "$work/help")
start=$(median "$work/start")
echo "holdout --help:                 ${help} us (median of $runs)"
echo "holdout --headless --frames 4:  ${start} us (median of $runs, data in $DATA_ROOT)"
awk -v s="$start" -v h="$help" 'BEGIN { printf "ratio: %.2f (bar 1.6)\n", s / h }'
