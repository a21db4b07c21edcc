#!/usr/bin/env bash
# Measures, on an Xvfb display, the resident memory of brivola and of the floors it is compared
# with after they have run for a while, then the CPU time each uses over the next 10 seconds, and
# prints the medians and the memory ratios. Brivola runs in two states: idle, with no place
# stored, against the label window (tools/bench/label_window.cpp: a window of the same size with
# about as many plain labels); and monitoring Milano against the local fake service (a search at
# start, then a poll every minute, each a new reading, so the panels, the icons, the clock, the
# countdown and libcurl are all in use; no Piper is installed, so nothing is spoken), against the
# polling window (tools/bench/polling_window.cpp: a bare window of the same size polling the same
# service every minute through the same client). All copies start together, so the polling ones
# poll at about 60 and 120 s, a few seconds later on a busy machine, and the default wait of 75 s
# puts the 10 s of CPU well between the two. The runs go side by side: the whole takes one wait.
# Usage: scripts/measure-memory.sh [build folder, default build-measure] [seconds, default 75] [runs, default 3]
# A relative build folder is taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
start_measurement "$@"
seconds="${2:-75}"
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

"$FAKE_SERVICE" "$FAKE_SERVICE_PORT" >/dev/null &
service_pid=$!
monitoring_config="$MEASURE_HOME/monitoring-config"
mkdir -p "$monitoring_config/Brivola"
printf '[General]\nDefaultCity=Milano\nInterfaceLanguage=italiano\nUpdateInterval=60\nVoiceGender=femminile\n' \
  >"$monitoring_config/Brivola/Brivola.conf"
sleep 0.5 # the service listens before the first request

brivola_pids=()
label_pids=()
monitoring_pids=()
polling_pids=()
for ((run = 1; run <= runs; run++)); do
  "$BRIVOLA" >/dev/null &
  brivola_pids+=($!)
  "$LABEL_WINDOW" &
  label_pids+=($!)
  XDG_CONFIG_HOME="$monitoring_config" "$BRIVOLA" >/dev/null &
  monitoring_pids+=($!)
  "$POLLING_WINDOW" &
  polling_pids+=($!)
done
pids=("${brivola_pids[@]}" "${label_pids[@]}" "${monitoring_pids[@]}" "${polling_pids[@]}")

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
  printf '  %-20s %6.1f MiB (%s)   %5.3f s CPU (%s)\n' "$label" "$(median_resident_mib "$@")" \
    "${memories[*]}" "$(median "${cpu_seconds[@]}")" "${cpu_seconds[*]}"
}

echo "resident memory after $seconds s and CPU time over the next $idle_seconds s, median of $runs runs:"
report "brivola, idle" "${brivola_pids[@]}"
report "label window" "${label_pids[@]}"
report "brivola, monitoring" "${monitoring_pids[@]}"
report "polling window" "${polling_pids[@]}"
awk -v idle="$(median_resident_mib "${brivola_pids[@]}")" -v label="$(median_resident_mib "${label_pids[@]}")" \
  -v monitoring="$(median_resident_mib "${monitoring_pids[@]}")" -v polling="$(median_resident_mib "${polling_pids[@]}")" \
  'BEGIN {
    printf "  memory ratio, idle to the label window          %.2f\n", idle / label
    printf "  memory ratio, monitoring to the polling window  %.2f (aim 1.15)\n", monitoring / polling
    print "  CPU budget 0.02 s"
  }'
kill "${pids[@]}" "$service_pid"
