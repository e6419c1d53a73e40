#!/usr/bin/env bash
# Sets up, configures and builds one preset (default: dev): the given targets, or every target.
# Usage: scripts/build.sh [preset [target ...]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-dev}"
targets=("${@:2}")
"$root/scripts/setup.sh"
source "$root/scripts/compiler-cache.sh"
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" ${targets[@]+--target "${targets[@]}"}
