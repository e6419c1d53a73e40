#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (in the sanitized build, preset asan) and runs each for a bounded time,
# as many at once as there are cores; fails when any target crashes. The inputs that crashed are kept in
# build/asan/fuzz/crashes.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 60)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$root/build/asan/fuzz"

# Each target and the dictionary it mutates with (none for the plain list text).
targets=(prefs_list:none saved_json_list:json data_asset:json course_file:json remote_config:json)

"$root/scripts/build.sh" asan $(printf 'fuzz_%s ' "${targets[@]%%:*}")

# Runs one target; its output goes to build/asan/fuzz/<name>.log.
fuzz() {
  local name="${1%%:*}" dict="${1#*:}"
  # Inputs found on the way go to the build tree; the seeds in the repository stay as written.
  local found="$build/corpus/$name"
  mkdir -p "$found"
  local args=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$build/crashes/$name-")
  [[ "$dict" != none ]] && args+=(-dict="$root/fuzz/dicts/$dict.dict")
  "$build/fuzz_$name" "${args[@]}" "$found" "$root/fuzz/corpus/$name" >"$build/$name.log" 2>&1
}

mkdir -p "$build/crashes"
slots="$(nproc)"
echo "fuzz: ${#targets[@]} targets for ${seconds}s each, $slots at a time"
declare -A running=()
failed=()
# Reaps one finished target and tells its result.
reap() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  local name="${running[$pid]}"
  unset "running[$pid]"
  if (( status == 0 )); then
    echo "fuzz: $name passed, $(awk '/^stat::number_of_executed_units/ { print $2 }' "$build/$name.log") inputs"
  else
    echo "fuzz: $name FAILED; its log is $build/$name.log:" >&2
    tail -n 60 "$build/$name.log" >&2
    failed+=("$name")
  fi
}
for entry in "${targets[@]}"; do
  (( ${#running[@]} < slots )) || reap
  fuzz "$entry" &
  running[$!]="${entry%%:*}"
done
while (( ${#running[@]} )); do reap; done

if (( ${#failed[@]} )); then
  echo "fuzz: crashes in ${failed[*]}; the inputs are in $build/crashes" >&2
  exit 1
fi
echo "fuzz: no crash in ${#targets[@]} targets"
