# Helpers for the whole-game scripts; source it after setting holdout to the game's program.

# seed_finished_tutorial DIR: marks the tutorial finished in DIR's store, so the game may save.
seed_finished_tutorial() {
    local dir="$1"
    mkdir -p "$dir"
    "$(dirname "$holdout")/tests/seed_store" "$dir" "${assets:-$(dirname "${BASH_SOURCE[0]}")/../../assets}"
}
