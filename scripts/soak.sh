#!/usr/bin/env bash
# Builds the soak program with AddressSanitizer + UndefinedBehaviorSanitizer (preset asan) and plays many bot
# runs in one process: any sanitizer report, a leak at exit, a run that times out or a live heap that grows
# more than 10 % from the baseline run (--baseline-run, default 20) to the last run fails it.
# Usage: scripts/soak.sh [soak options, e.g. --runs 50 --seed 3]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/build.sh" asan dollrun_soak

data="$(mktemp -d "${TMPDIR:-/tmp}/dollrun-soak-XXXXXX")"
trap 'rm -rf "$data"' EXIT
# Every report is fatal: the program stops at the first one with a non-zero exit code.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$root/build/asan/dollrun_soak" --data-dir "$data" "$@"
