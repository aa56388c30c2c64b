#!/usr/bin/env bash
# The include floors of docs/architecture.md hold: every include that crosses a floor is one of
# the exceptions the page names, and every exception the page names still exists.
set -euo pipefail
source_dir="$1"
cd "$source_dir"

# "file include" for each include that crosses a floor.
crossings() {
    grep -rnoE '#include "game/[^"]+"' engine | sed -E 's/^([^:]+):[0-9]+:#include "([^"]+)"/\1 \2/' || true
    grep -rnoE '#include "game/(core/hub|ui|player|services|effects|enemies)/[^"]+"' game/config game/core/framework |
        sed -E 's/^([^:]+):[0-9]+:#include "([^"]+)"/\1 \2/' || true
    grep -rnoE '#include "game/ui/[^"]+"' game/core/data | sed -E 's/^([^:]+):[0-9]+:#include "([^"]+)"/\1 \2/' || true
}

# "file include" for each row of the exceptions table: | `file` | `include` | reason |
named() {
    grep -E '^\| `[^`]+` \| `[^`]+` \|' docs/architecture.md | sed -E 's/^\| `([^`]+)` \| `([^`]+)` \|.*/\1 \2/'
}

found=$(crossings | sort -u)
listed=$(named | sort -u)
status=0
unlisted=$(comm -23 <(echo "$found") <(echo "$listed") | sed '/^$/d')
stale=$(comm -13 <(echo "$found") <(echo "$listed") | sed '/^$/d')
if [ -n "$unlisted" ]; then
    echo "includes that cross a floor and are not named in docs/architecture.md:"
    echo "$unlisted"
    status=1
fi
if [ -n "$stale" ]; then
    echo "exceptions named in docs/architecture.md that no longer exist (remove their rows):"
    echo "$stale"
    status=1
fi
files=$(echo "$listed" | cut -d' ' -f1 | sort -u | sed '/^$/d' | wc -l)
if [ "$files" -gt 6 ]; then
    echo "more than six files are exceptions: $files"
    status=1
fi
[ "$status" -eq 0 ] && echo "floors hold; $files files are named exceptions"
exit "$status"
