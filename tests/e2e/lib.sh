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

# The lines below print to standard output, to be put together with the ones above.

# mission_lines N: from the map, mission N's briefing, its start, then the equipment screen's play.
mission_lines() {
    printf '%s\n' "tap MapItem$1" "wait 5" "tap BtnStart" "wait 5" "tap BtnPlayBattle"
}

# touch_to_play_lines: the battle loaded, then the touch that starts it.
touch_to_play_lines() {
    printf '%s\n' "until gameState GAME_STATE_ACTION_PHRASE 3000" "wait 30" "tap TouchToPlay"
}

# fire_lines: aimed fire at the nearest zombie, a tap of the fire button every 12 frames.
fire_lines() {
    printf '%s\n' "aim zombie" "autotap FireBtn 12"
}

# won_to_map_lines [FRAMES]: the battle won, the fire stopped, FRAMES frames (300 by default)
# for the result's reward slots, then the touch to continue and the map loaded.
won_to_map_lines() {
    printf '%s\n' "until battleResult won 20000" "autotap off" "aim off" "wait ${1:-300}" "tap BtnQuit" \
        "until gameState GAME_STATE_MAP 3000"
}

# won_mission_lines N: mission N played from the map and won by aimed fire, back on the map with
# mission N+1 open, and the frames the map then takes: the quest screen opens a few frames after
# the map has loaded, and the clicks of its first ten frames are dropped.
won_mission_lines() {
    mission_lines "$1"
    touch_to_play_lines
    fire_lines
    won_to_map_lines
    printf '%s\n' "until curMis $(($1 + 1)) 1" "wait 15"
}
