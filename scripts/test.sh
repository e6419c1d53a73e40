#!/usr/bin/env bash
# Sets up, builds and runs every kind of check, each sized to keep the whole run short. One sanitized build
# (preset asan: clang with AddressSanitizer + UndefinedBehaviorSanitizer) serves the unit, end-to-end and
# reliability tests (CTest; the crash test deals DOLLRUN_CRASH_KILLS kills, default 30), each fuzz target for
# DOLLRUN_FUZZ_SECONDS (default 15) and the soak (40 runs, the live heap compared from run 10 on), which plays
# beside the rest. Then the game alone is built with gcc, the players' compiler (preset gcc, unoptimised to
# build fast), and plays 60 headless frames.
# Ends with the wall seconds of each step. The full-size runs are commands of their own (README, Tests).
# With arguments, only CTest runs on the dev build, with them (e.g. scripts/test.sh -R Autoplay or -L reliability).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
export DOLLRUN_CRASH_KILLS="${DOLLRUN_CRASH_KILLS:-30}"

if (( $# > 0 )); then
  "$root/scripts/build.sh" dev
  exec ctest --preset dev "$@"
fi

# "step seconds" for each step, told at the end.
times=()
timed() {
  local step="$1" start=$SECONDS status=0
  shift
  "$@" || status=$?
  times+=("$step $((SECONDS - start))")
  return "$status"
}

status=0
timed "build asan" "$root/scripts/build.sh" asan

mkdir -p build
soakLog="$root/build/soak.log"
soakSeconds="$root/build/soak.seconds"
soak() {
  local start=$SECONDS status=0
  "$root/scripts/soak.sh" --runs 50 --baseline-run 20 || status=$?
  echo "$((SECONDS - start))" >"$soakSeconds"
  return "$status"
}
# The soak is one process on one core: it plays while the other steps keep the other cores busy. In a process
# group of its own (job control), so that stopping this script stops the soak too.
set -m
soak </dev/null >"$soakLog" 2>&1 &
soakPid=$!
set +m
trap 'kill -- "-$soakPid" 2>/dev/null || true' EXIT

timed "ctest" ctest --preset asan || status=1
timed "fuzz" "$root/scripts/fuzz.sh" "${DOLLRUN_FUZZ_SECONDS:-15}" || status=1
smoke() {
  local data
  data="$(mktemp -d)"
  "$root/build/gcc/dollrun" --headless --frames 60 --data-dir "$data"
  rm -rf "$data"
}
timed "build gcc" "$root/scripts/build.sh" gcc dollrun || status=1
timed "play" smoke || status=1

echo "soak: waiting for the sanitizer soak (log: $soakLog)"
if wait "$soakPid"; then
  tail -n 3 "$soakLog"
else
  echo "soak FAILED:" >&2
  tail -n 80 "$soakLog" >&2
  status=1
fi
trap - EXIT
times+=("soak $(cat "$soakSeconds" 2>/dev/null || echo 0)")

echo "time: wall seconds of each step (the soak played beside the steps after build asan)"
for entry in "${times[@]}"; do
  printf '  %-10s %6d\n' "${entry% *}" "${entry##* }"
done
printf '  %-10s %6d\n' total "$SECONDS"
exit "$status"
