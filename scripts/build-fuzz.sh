#!/usr/bin/env bash
# Sets up, configures and builds the libFuzzer targets of fuzz/ with clang into build/fuzz.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
"$root/scripts/setup.sh"
source "$root/scripts/compiler-cache.sh"
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_COMPILER_LAUNCHER="${DOLLRUN_COMPILER_LAUNCHER:-}" >/dev/null
cmake --build "$build"
