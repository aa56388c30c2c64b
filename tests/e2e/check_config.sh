#!/usr/bin/env bash
# --check-config loads every shipped table, one line each, and fails when a table fails.
set -euo pipefail
holdout="$1"
source_dir="$2"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# What the program said on its error stream is shown only when the check itself fails to run.
out=$("$holdout" --check-config --assets "$source_dir/assets" 2>"$errors") ||
    { echo "--check-config failed with status $?"; cat "$errors"; exit 1; }
echo "$out"
lines=$(echo "$out" | wc -l)
[ "$lines" -eq 47 ] || { echo "expected 47 tables, got $lines"; exit 1; }
if echo "$out" | grep -v ' loaded$'; then
    echo "expected every table loaded"
    exit 1
fi
for slot in configMission configTapjoyKey configBattle configPromoPackItem configVelocity configZombieBuff configZombieBoss1 configGiftRoute configGiftRouteReward; do
    grep -q "^$slot rows=[1-9][0-9]* loaded$" <<< "$out" || { echo "expected $slot loaded"; exit 1; }
done

# A table that does not read makes the check fail and names its error.
assets=$(mktemp -d)
trap 'rm -rf "$assets" "$errors"' EXIT
cp -r "$source_dir/assets/Config" "$assets/"
printf 'ID\tfrom\tDescription\tgold\tsound\n1\tmany\tKILLS\t1\t87\n' > "$assets/Config/ConfigCombo.txt"
set +e
broken=$("$holdout" --check-config --assets "$assets" 2>/dev/null)
status=$?
set -e
[ "$status" -ne 0 ] || { echo "expected a failing status"; exit 1; }
grep -q '^configCombo failed: Line 2, field \[from\]' <<< "$broken" || { echo "expected the combo table's error"; exit 1; }

# A table the game cannot play without fails the check when it has no rows; a table it can do
# without may be empty.
cut_to_header() { head -n 1 "$source_dir/assets/$1.txt" > "$assets/$1.txt"; }
for needed in "configItem:Config/AllItem/ConfigWeapon" "configMission:Config/Map/ConfigMission" \
              "configLocalizeStatic:Config/LocalizeStaticText/ConfigLocalizeStatic"; do
    slot=${needed%%:*}
    table=${needed#*:}
    rm -rf "$assets/Config"
    cp -r "$source_dir/assets/Config" "$assets/"
    cut_to_header "$table"
    set +e
    empty=$("$holdout" --check-config --assets "$assets" 2>/dev/null)
    status=$?
    set -e
    [ "$status" -eq 1 ] || { echo "$slot with no rows: expected status 1, got $status"; exit 1; }
    grep -q "^$slot failed: no rows" <<< "$empty" || { echo "expected $slot to fail for having no rows"; exit 1; }
done
rm -rf "$assets/Config"
cp -r "$source_dir/assets/Config" "$assets/"
cut_to_header Config/ConfigLoadingTip
optional=$("$holdout" --check-config --assets "$assets" 2>/dev/null) || { echo "an empty optional table failed the check"; exit 1; }
grep -q '^configLoadingTip rows=0 loaded$' <<< "$optional" || { echo "expected the empty optional table loaded"; exit 1; }
