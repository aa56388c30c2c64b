#!/usr/bin/env bash
# A kill quest earned by gunfire: a player who has finished the tutorial is handed a quest that
# counts kills, plays the first mission again and again, each time in a fresh process that reads
# the count back from the save, until the kills complete it. Each battle adds its kills; the
# battle that completes the quest has the banner show its notice for three seconds, and a
# fresh process reads the complete count from the save.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"

cat > "$work/battle.txt" <<'SCRIPT'
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
aim zombie
autotap FireBtn 12
until battleResult won 6000
autotap off
aim off
wait 300
tap BtnQuit
until gameState GAME_STATE_MAP 3000
SCRIPT

# quest_field REPORT ID FIELD: a member of the active quest ID in a run report, empty when absent.
quest_field() {
    python3 -c 'import json, sys
r = json.loads(sys.argv[1])
print(next((str(q[sys.argv[3]]) for q in r.get("quests", []) if q["id"] == int(sys.argv[2])), ""))' "$1" "$2" "$3"
}

start_to_map_lines "$work/map.txt" 30
start=$("$holdout" --headless --report --data-dir "$work/data" --script "$work/map.txt" | tail -n 1)
echo "$start"
# The first kill quest (kind 12) among the quests the player was handed.
quest=$(python3 -c 'import json, sys
r = json.loads(sys.argv[1])
print(next((q["id"] for q in r["quests"] if q["type"] == 12 and q["count"] < q["objective"]), ""))' "$start")
[ -n "$quest" ] || { echo "expected an unfinished kill quest among the player's quests"; exit 1; }
objective=$(quest_field "$start" "$quest" objective)
count=$(quest_field "$start" "$quest" count)
notice="Quest completed!: Kill $objective zombies"

per_battle=""
for battle in 1 2 3 4 5 6; do
    out=$("$holdout" --headless --battle 1 --report --data-dir "$work/data" --script "$work/battle.txt")
    report=$(echo "$out" | tail -n 1)
    echo "$report"
    echo "$report" | grep -q '"errors":0' || { echo "battle $battle: expected no errors"; exit 1; }
    echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "battle $battle: expected the map"; exit 1; }
    after=$(quest_field "$report" "$quest" count)
    [ -n "$after" ] || { echo "battle $battle: the quest $quest is gone"; exit 1; }
    # The same mission won again kills the same zombies: each battle adds as many, up to the objective.
    [ -n "$per_battle" ] || per_battle=$((after - count))
    [ "$per_battle" -gt 0 ] || { echo "expected the first battle's kills to count"; exit 1; }
    expected=$((count + per_battle < objective ? count + per_battle : objective))
    [ "$after" -eq "$expected" ] || { echo "battle $battle: expected the count $expected, got $after"; exit 1; }
    shown=$(python3 -c 'import json, sys
r = json.loads(sys.argv[1])
print(" ".join(str(s["seconds"]) for s in r["bannerShows"] if s["notice"] == sys.argv[2]))' "$report" "$notice")
    if [ "$after" -lt "$objective" ]; then
        [ -z "$shown" ] || { echo "battle $battle: the notice came before the quest was complete"; exit 1; }
        count=$after
        # A fresh process reads the count from the save.
        again=$("$holdout" --headless --report --frames 30 --data-dir "$work/data" | tail -n 1)
        [ "$(quest_field "$again" "$quest" count)" -eq "$after" ] || { echo "expected the saved count $after"; exit 1; }
        continue
    fi
    python3 -c 'import json, sys
r = json.loads(sys.argv[1])
assert r["notices"].count(sys.argv[2]) == 1, r["notices"]' "$report" "$notice" || { echo "expected one notice \"$notice\""; exit 1; }
    [ -n "$shown" ] && [ "$(echo "$shown" | wc -w)" -eq 1 ] || { echo "expected the banner to show \"$notice\" once"; exit 1; }
    python3 -c 'import sys; s = float(sys.argv[1]); sys.exit(0 if 3.0 <= s <= 3.05 else 1)' "$shown" ||
        { echo "expected the notice on show for 3 s, got $shown s"; exit 1; }
    again=$("$holdout" --headless --report --frames 30 --data-dir "$work/data" | tail -n 1)
    echo "$again"
    [ "$(quest_field "$again" "$quest" count)" -eq "$objective" ] || { echo "expected the complete count read back"; exit 1; }
    exit 0
done
echo "expected the kill quest complete within six battles"
exit 1
