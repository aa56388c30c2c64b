#!/usr/bin/env bash
# One name, one file: no two sources and no two headers under engine/, game/, app/ or tools/
# share a file name, so that a compiler message or a stack trace names one place. A source
# also never takes the name of a header in another folder (a builder named as the class it
# builds reads as that class's own code).
set -euo pipefail
source_dir="$1"
cd "$source_dir"

roots=(engine game app tools)

# The paths of every file of the given extensions, one a line.
files_of() {
    local pattern="$1"
    find "${roots[@]}" -type f -regextype posix-extended -regex ".*\.($pattern)" | sort
}

# Paths whose file names appear more than once in the list on stdin.
shared_names() {
    awk -F/ '{ print $NF " " $0 }' | sort | awk '
        $1 != name { if (count > 1) printf "%s", group; name = $1; count = 0; group = name ":\n" }
        { count++; group = group "    " $2 "\n" }
        END { if (count > 1) printf "%s", group }'
}

status=0
for kind in "sources:cpp|cc|c" "headers:h|hpp|inl"; do
    label="${kind%%:*}"
    shared=$(files_of "${kind#*:}" | shared_names)
    if [ -n "$shared" ]; then
        echo "$label that share a file name:"
        echo "$shared"
        status=1
    fi
done

# A source named as a header of another folder: "stem folder" pairs of each, joined on the stem.
stems() {
    sed -E 's#^(.*)/([^/]+)\.[a-z]+$#\2 \1#' | sort -u
}
misnamed=$(join <(files_of "cpp|cc|c" | stems) <(files_of "h|hpp" | stems) |
    awk '$2 != $3 { print "    " $2 "/" $1 " (header in " $3 ")" }')
if [ -n "$misnamed" ]; then
    echo "sources named as a header of another folder:"
    echo "$misnamed"
    status=1
fi

[ "$status" -eq 0 ] && echo "every source and every header has a name of its own"
exit "$status"
