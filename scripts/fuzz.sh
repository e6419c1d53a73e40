#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ into build/fuzz with clang and runs each for a bounded time; fails when
# any target crashes. The inputs that crashed are kept in build/fuzz/crashes.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 60)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$root/build/fuzz"

"$root/scripts/setup.sh"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j4

# Each target and the dictionary it mutates with (none for the plain list text).
targets=(prefs_list:none saved_json_list:json data_asset:json course_file:json remote_config:json)

mkdir -p "$build/crashes"
failed=()
for entry in "${targets[@]}"; do
  name="${entry%%:*}"
  dict="${entry#*:}"
  seeds="$root/fuzz/corpus/$name"
  # Inputs found on the way go to the build tree; the seeds in the repository stay as written.
  found="$build/corpus/$name"
  mkdir -p "$found"
  args=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$build/crashes/$name-")
  [[ "$dict" != none ]] && args+=(-dict="$root/fuzz/dicts/$dict.dict")
  log="$build/$name.log"
  echo "fuzz: $name for ${seconds}s"
  if "$build/fuzz_$name" "${args[@]}" "$found" "$seeds" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$log" | tail -1 || true
  else
    echo "fuzz: $name FAILED; its log is $log:" >&2
    tail -n 60 "$log" >&2
    failed+=("$name")
  fi
done

if (( ${#failed[@]} )); then
  echo "fuzz: crashes in ${failed[*]}; the inputs are in $build/crashes" >&2
  exit 1
fi
echo "fuzz: no crash in ${#targets[@]} targets"
