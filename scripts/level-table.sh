#!/usr/bin/env bash
# Plays every designed level with the bot at both skills, five seeds each, every run from a fresh data folder,
# and prints the table of the levels: name, what it teaches, the novice's and the expert's wins, and the median
# run length (game seconds, over all the runs of the level). With --readme it also writes the table into
# README.md between its level-table markers.
# Usage: scripts/level-table.sh [--readme] [--seeds N] [--jobs N]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readme=0
seeds=5
jobs=4
while [[ $# -gt 0 ]]; do
    case "$1" in
        --readme) readme=1 ;;
        --seeds) seeds="$2"; shift ;;
        --jobs) jobs="$2"; shift ;;
        *) echo "usage: $0 [--readme] [--seeds N] [--jobs N]" >&2; exit 2 ;;
    esac
    shift
done

# The game alone, in the dev build (built first when there is none), four compilers at most: the machine is shared.
[[ -d "$root/build/dev" ]] || "$root/scripts/build.sh" dev dollrun >/dev/null
cmake --build "$root/build/dev" --target dollrun -j 4 >/dev/null
game="$root/build/dev/dollrun"
levels=$(grep -o '"Levels/Level_[0-9]*"' "$root/assets/data/levels_main.json" | wc -l)

work="$(mktemp -d "${TMPDIR:-/tmp}/dollrun-levels-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# One run: level, skill and seed in; its report line, prefixed with the skill, out.
play() {
    local level="$1" skill="$2" seed="$3" data
    data="$(mktemp -d "$work/data-XXXXXX")"
    local line
    line=$("$game" --headless --autoplay --skill "$skill" --level "$level" --levels 1 --seed "$seed" \
        --data-dir "$data" 2>/dev/null | grep '^{' || true)
    rm -rf "$data"
    [[ -n "$line" ]] || line="{\"level\":$level,\"win\":false,\"seconds\":0}"
    echo "$skill $line" >"$work/run-$level-$skill-$seed"
}
export -f play
export game work

for ((level = 0; level < levels; ++level)); do
    for skill in novice expert; do
        for ((seed = 1; seed <= seeds; ++seed)); do echo "$level $skill $seed"; done
    done
done | xargs -P "$jobs" -n 3 bash -c 'play "$@"' _

table="$work/table.md"
{
    echo "| level | name | teaches | novice wins | expert wins | median run |"
    echo "|---|---|---|---|---|---|"
    for ((level = 0; level < levels; ++level)); do
        file="$root/assets/levels/$(printf 'Level_%02d.json' "$level")"
        # The file's first line: // Level N, "Name": what it teaches
        name=$(head -1 "$file" | sed -n 's/^\/\/ Level [0-9]*, "\([^"]*\)": .*/\1/p')
        teaches=$(head -1 "$file" | sed -n 's/^\/\/ Level [0-9]*, "[^"]*": \(.*\)/\1/p')
        cat "$work"/run-"$level"-* | awk -v level="$level" -v name="$name" -v teaches="$teaches" -v seeds="$seeds" '
            {
                win = ($0 ~ /"win":true/)
                wins[$1] += win
                match($0, /"seconds":[0-9.]+/)
                seconds[++n] = substr($0, RSTART + 10, RLENGTH - 10) + 0
            }
            END {
                for (i = 2; i <= n; ++i)
                    for (j = i; j > 1 && seconds[j - 1] > seconds[j]; --j) {
                        t = seconds[j]; seconds[j] = seconds[j - 1]; seconds[j - 1] = t
                    }
                median = n % 2 ? seconds[(n + 1) / 2] : (seconds[n / 2] + seconds[n / 2 + 1]) / 2
                printf "| %d | %s | %s | %d of %d | %d of %d | %.1f s |\n", level, name, teaches,
                       wins["novice"], seeds, wins["expert"], seeds, median
            }'
    done
} >"$table"
cat "$table"

if [[ "$readme" == 1 ]]; then
    readme_file="$root/README.md"
    begin='<!-- level-table begin -->'
    end='<!-- level-table end -->'
    grep -q "$begin" "$readme_file" || { echo "$0: README.md has no $begin marker" >&2; exit 1; }
    awk -v begin="$begin" -v end="$end" -v table="$table" '
        $0 == begin { print; while ((getline line < table) > 0) print line; skipping = 1; next }
        $0 == end { skipping = 0 }
        !skipping { print }' "$readme_file" >"$work/README.md"
    cp "$work/README.md" "$readme_file"
fi
