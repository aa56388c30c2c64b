#!/bin/sh
# Start-up against the bare process: medians of interleaved runs of `holdout --help` and a
# headless start of four frames with a fresh data folder, once with the folder on disk (the
# figure that counts: a first start's stored settings are synced there) and once on a RAM disk.
# Usage: [DISK_ROOT=dir] [RAM_ROOT=dir] bench/startup.sh [path/to/holdout] [runs]
# DISK_ROOT defaults to the current folder, RAM_ROOT to /dev/shm (left out where there is none).
set -eu
exe=${1:-build/holdout}
runs=${2:-11}
disk=$(mktemp -d "${DISK_ROOT:-$PWD}/holdout-startup.XXXXXX")
ram=
if [ -n "${RAM_ROOT:-}" ] || { [ -d /dev/shm ] && [ -w /dev/shm ]; }; then
    ram=$(mktemp -d "${RAM_ROOT:-/dev/shm}/holdout-startup.XXXXXX")
fi
trap 'rm -rf "$disk" $ram' EXIT
now() { date +%s%N; }
# start ROOT: one start with a fresh data folder in ROOT, its microseconds added to ROOT/times.
start() {
    rm -rf "$1/data"; mkdir "$1/data"
    t0=$(now); "$exe" --headless --frames 4 --data-dir "$1/data" >/dev/null 2>&1; t1=$(now)
    echo $(( (t1 - t0) / 1000 )) >>"$1/times"
}
i=0
while [ "$i" -lt "$runs" ]; do
    t0=$(now); "$exe" --help >/dev/null; t1=$(now)
    echo $(( (t1 - t0) / 1000 )) >>"$disk/help"
    start "$disk"
    if [ -n "$ram" ]; then start "$ram"; fi
    i=$((i + 1))
done
median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
help=$(median "$disk/help")
echo "holdout --help:                 ${help} us (median of $runs)"
# report ROOT WHERE BAR
report() {
    s=$(median "$1/times")
    echo "holdout --headless --frames 4:  ${s} us (median of $runs, data $2)"
    awk -v s="$s" -v h="$help" -v bar="$3" 'BEGIN { printf "ratio: %.2f%s\n", s / h, bar }'
}
report "$disk" "on disk in ${DISK_ROOT:-$PWD}" " (bar 1.6)"
if [ -n "$ram" ]; then report "$ram" "on a RAM disk in ${RAM_ROOT:-/dev/shm}" ""; fi
