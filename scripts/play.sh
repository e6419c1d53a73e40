#!/usr/bin/env bash
# Sets up, builds the game (and only the game) and starts it; arguments go to the game (try --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" dev dollrun
exec "$root/build/dev/dollrun" "$@"
