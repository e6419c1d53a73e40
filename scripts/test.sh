#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the unit, end-to-end and reliability tests (CTest), the fuzz
# targets for a bounded time, and the sanitizer soak, which builds and plays beside the rest.
# With arguments, only CTest runs, with them (e.g. scripts/test.sh -R Autoplay or -L reliability).
# DOLLRUN_FUZZ_SECONDS sets each fuzz target's time (default 60).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"

if (( $# > 0 )); then
  "$root/scripts/build.sh" dev
  exec ctest --preset dev "$@"
fi

mkdir -p build
soakLog="$root/build/soak.log"
# In a process group of its own, so stopping this script stops the soak's build or game too.
setsid "$root/scripts/soak.sh" >"$soakLog" 2>&1 &
soak=$!
trap 'kill -- "-$soak" 2>/dev/null || true' EXIT

status=0
"$root/scripts/build.sh" dev
ctest --preset dev || status=1
"$root/scripts/fuzz.sh" "${DOLLRUN_FUZZ_SECONDS:-60}" || status=1

echo "soak: waiting for the sanitizer soak (log: $soakLog)"
if wait "$soak"; then
  tail -n 3 "$soakLog"
else
  echo "soak FAILED:" >&2
  tail -n 80 "$soakLog" >&2
  status=1
fi
trap - EXIT
exit "$status"
