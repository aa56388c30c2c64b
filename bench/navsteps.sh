#!/bin/sh
# Instructions a 50 Hz step of the walled yard's 40 agents, ours beside Detour's crowd on the
# same mesh: bench/NavBench.cpp's side-by-side run under callgrind, collecting inside each
# crowd's step alone, so that the machine's load does not count.
# Usage: bench/navsteps.sh [path/to/bench_NavBench]
set -eu
exe=${1:-build/bench/bench_NavBench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/out" \
    '--toggle-collect=*StepOurs*' '--toggle-collect=*StepDetour*' \
    "$exe" --benchmark_filter=BesideDetour --benchmark_format=csv >"$work/csv" 2>"$work/log"
steps=$(awk -F, '/BesideDetour/ { print $2 }' "$work/csv")
callgrind_annotate --inclusive=yes "$work/out" >"$work/annotated"
# The inclusive count of the first function whose name holds $1.
count() { awk -v name="$1" 'index($0, name) { gsub(",", "", $1); print $1; exit }' "$work/annotated"; }
ours=$(count "StepOurs(")
detour=$(count "StepDetour(")
update=$(count "Crowd::Update(float)")
awk -v o="$ours" -v d="$detour" -v u="$update" -v s="$steps" 'BEGIN {
    printf "steps:                    %d\n", s
    printf "ours a step:              %.3f M instructions (Crowd::Update %.3f M; bar 0.45)\n", o / s / 1e6, u / s / 1e6
    printf "dtCrowd a step:           %.3f M instructions\n", d / s / 1e6
    printf "ours/dtCrowd:             %.2f\n", o / d
}'
awk -F, 'NR == 1 { gsub("\"", ""); for (i = 1; i <= NF; ++i) name[i] = $i } /BesideDetour/ {
    for (i = 1; i <= NF; ++i) if (name[i] ~ /arrivals|inside_walls|ended_away/) printf "%s=%s ", name[i], $i
    print ""
}' "$work/csv"
