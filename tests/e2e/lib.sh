# Helpers for the whole-game scripts; source it after setting holdout to the game's program.

# seed_finished_tutorial DIR: marks the tutorial finished in DIR's store, so the game may save.
seed_finished_tutorial() {
    local dir="$1"
    mkdir -p "$dir"
    "$(dirname "$holdout")/tests/seed_store" "$dir" "${assets:-$(dirname "${BASH_SOURCE[0]}")/../../assets}"
}

# start_menu_lines FILE: writes into FILE (replacing it) a script's opening: the start-up
# check ends, then the start menu shows, so that its buttons take taps.
start_menu_lines() {
    printf '%s\n' "until gameState GAME_STATE_CHECK_SAVEGAME 600" "until startMenu true 600" > "$1"
}

# start_to_map_lines FILE [FRAMES]: the start menu's opening, then play, the map loaded and
# FRAMES frames more (15 by default: taps in the map's first frames are dropped).
start_to_map_lines() {
    start_menu_lines "$1"
    printf '%s\n' "tap BtnPlay" "until gameState GAME_STATE_MAP 3000" "wait ${2:-15}" >> "$1"
}
