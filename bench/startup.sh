#!/bin/sh
# Start-up against the bare process: medians of interleaved runs of `holdout --help` and a
# headless start of four frames with a fresh data folder.
# Usage: bench/startup.sh [path/to/holdout] [runs]
set -eu
exe=${1:-build/holdout}
runs=${2:-11}
work=$(mktemp -d)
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
echo "holdout --headless --frames 4:  ${start} us (median of $runs)"
awk -v s="$start" -v h="$help" 'BEGIN { printf "ratio: %.2f (bar 1.6)\n", s / h }'
