#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to the game (try --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" dev
exec "$root/build/dev/dollrun" "$@"
