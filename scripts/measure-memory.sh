#!/usr/bin/env bash
# Measures, on an Xvfb display, the resident memory of brivola and of a bare Qt window after they
# have run for a while, then the CPU time each uses over the next 10 idle seconds, and prints
# the medians. The runs of both programs go side by side, so the whole takes one wait.
# Usage: scripts/measure-memory.sh [build folder, default build-measure] [seconds, default 60] [runs, default 3]
# A relative build folder is taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
run_under_xvfb "$@"
use_empty_configuration
cd "$(dirname "$0")/.."
build_measured_programs "${1:-build-measure}"
seconds="${2:-60}"
runs="${3:-3}"
idle_seconds=10

resident_mib() {
  awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

# User plus system time of the process, in clock ticks.
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  awk '{ print $12 + $13 }' <<<"${stat##*) }" # the fields after the parenthesised name
}

brivola_pids=()
bare_pids=()
for ((run = 1; run <= runs; run++)); do
  "$BRIVOLA" &
  brivola_pids+=($!)
  "$BARE_WINDOW" &
  bare_pids+=($!)
done
pids=("${brivola_pids[@]}" "${bare_pids[@]}")

sleep "$seconds"
declare -A resident ticks_before
for pid in "${pids[@]}"; do
  resident[$pid]=$(resident_mib "$pid")
  ticks_before[$pid]=$(cpu_ticks "$pid")
done
sleep "$idle_seconds"
ticks_per_second=$(getconf CLK_TCK)

median_resident_mib() {
  local pid values=()
  for pid in "$@"; do values+=("${resident[$pid]}"); done
  median "${values[@]}"
}

# Prints the median resident memory and the median idle CPU time of the given processes, each
# followed by the figures of the single runs.
report() {
  local label="$1" pid memories=() cpu_seconds=()
  shift
  for pid in "$@"; do
    memories+=("${resident[$pid]}")
    cpu_seconds+=("$(awk -v t="$(($(cpu_ticks "$pid") - ticks_before[$pid]))" -v hz="$ticks_per_second" \
      'BEGIN { printf "%.2f\n", t / hz }')")
  done
  printf '  %-16s %6.1f MiB (%s)   %5.3f s CPU (%s)\n' "$label" "$(median_resident_mib "$@")" \
    "${memories[*]}" "$(median "${cpu_seconds[@]}")" "${cpu_seconds[*]}"
}

echo "resident memory after $seconds s and CPU time over the next $idle_seconds s, median of $runs runs:"
report brivola "${brivola_pids[@]}"
report "bare Qt window" "${bare_pids[@]}"
awk -v a="$(median_resident_mib "${brivola_pids[@]}")" -v b="$(median_resident_mib "${bare_pids[@]}")" \
  'BEGIN { printf "  memory ratio     %.2f (budget 1.5); CPU budget 0.02 s\n", a / b }'
kill "${pids[@]}"
