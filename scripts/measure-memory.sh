#!/usr/bin/env bash
# Measures, on an Xvfb display, the resident memory of brivola and of the floors it is compared
# with after they have run for a while, then the time each spends on the CPU over the next 40
# seconds, and prints the medians and the memory ratios. Brivola runs in two states: idle, with
# no place stored, against the label window (tools/bench/label_window.cpp: a window of the same
# size with about as many plain labels); and monitoring Milano against the local fake service (a
# search at start, then a poll every minute, each a new reading, so the panels, the icons, the
# clock, the countdown and libcurl are all in use; no Piper is installed, so nothing is spoken),
# against the polling window (tools/bench/polling_window.cpp: the label window polling the same
# service every minute through the same client). The bare polling window (the same without the
# labels, the earlier floor) runs beside them, so its figures can be held against the new ones.
# The CPU between polls is also held against the ticking window (tools/bench/ticking_window.cpp:
# the three texts that change every second, in the program's fonts, in plain labels of fixed
# size, set by one timer a second).
# All copies start together, so the polling ones poll at about 60 and 120 s, a few seconds later
# on a busy machine, and the default wait of 70 s puts the 40 s of CPU well between the two.
# The CPU time is the scheduler's count in nanoseconds (/proc/<pid>/task/<tid>/schedstat, the
# first field), summed over the threads, read every second so that a thread ending within the
# 40 s keeps what it had used by its last reading; the kernel's clock ticks of 10 ms would not
# see the 2 ms a second the budget allows. The runs go side by side: the whole takes one wait.
# Usage: scripts/measure-memory.sh [build folder, default build-measure] [seconds, default 70] [runs, default 3]
# A relative build folder is taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
start_measurement "$@"
seconds="${2:-70}"
runs="${3:-3}"
cpu_seconds=40

resident_mib() {
  awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

# User plus system time of the process and of its ended threads, in clock ticks: the check that
# the per-thread readings missed no thread.
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  awk '{ print $12 + $13 }' <<<"${stat##*) }" # the fields after the parenthesised name
}

# Nanoseconds on the CPU of each thread of the measured processes, keyed by "pid/tid": at its
# first reading within the window (0 for a thread started after the window's start) and at its
# latest.
declare -A thread_first_ns thread_last_ns
read_threads() {
  local at_start="$1" pid file key ns
  for pid in "${pids[@]}"; do
    for file in /proc/"$pid"/task/*/schedstat; do
      { read -r ns _ <"$file"; } 2>/dev/null || continue # the thread has ended meanwhile
      key=${file#/proc/}
      key=${key%/schedstat}
      key=${key/\/task\//\/}
      [[ -v thread_first_ns[$key] ]] || thread_first_ns[$key]=$((at_start ? ns : 0))
      thread_last_ns[$key]=$ns
    done
  done
}

# Milliseconds on the CPU of a process over the window, its threads summed.
cpu_ms() {
  local pid="$1" key total=0
  for key in "${!thread_last_ns[@]}"; do
    [[ ${key%/*} == "$pid" ]] && total=$((total + thread_last_ns[$key] - thread_first_ns[$key]))
  done
  awk -v ns="$total" 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}

start_fake_service
monitoring_config="$MEASURE_HOME/monitoring-config"
mkdir -p "$monitoring_config/Brivola"
printf '[General]\nDefaultCity=Milano\nInterfaceLanguage=italiano\nUpdateInterval=60\nVoiceGender=femminile\n' \
  >"$monitoring_config/Brivola/Brivola.conf"

brivola_pids=()
label_pids=()
monitoring_pids=()
polling_pids=()
bare_polling_pids=()
ticking_pids=()
for ((run = 1; run <= runs; run++)); do
  "$BRIVOLA" >/dev/null &
  brivola_pids+=($!)
  "$LABEL_WINDOW" &
  label_pids+=($!)
  XDG_CONFIG_HOME="$monitoring_config" "$BRIVOLA" >/dev/null &
  monitoring_pids+=($!)
  "$POLLING_WINDOW" &
  polling_pids+=($!)
  "$POLLING_WINDOW" --bare &
  bare_polling_pids+=($!)
  "$TICKING_WINDOW" &
  ticking_pids+=($!)
done
pids=("${brivola_pids[@]}" "${label_pids[@]}" "${monitoring_pids[@]}" "${polling_pids[@]}" "${bare_polling_pids[@]}"
  "${ticking_pids[@]}")

sleep "$seconds"
declare -A resident ticks_before
for pid in "${pids[@]}"; do
  resident[$pid]=$(resident_mib "$pid")
  ticks_before[$pid]=$(cpu_ticks "$pid")
done
window_start=$EPOCHREALTIME
read_threads 1
for ((second = 1; second <= cpu_seconds; second++)); do
  sleep 1
  read_threads 0
done
window_seconds=$(awk -v from="$window_start" -v to="$EPOCHREALTIME" 'BEGIN { print to - from }')
ticks_per_second=$(getconf CLK_TCK)

median_resident_mib() {
  local pid values=()
  for pid in "$@"; do values+=("${resident[$pid]}"); done
  median "${values[@]}"
}

# Milliseconds on the CPU a second of a process over the window.
cpu_rate() {
  awk -v ms="$(cpu_ms "$1")" -v s="$window_seconds" 'BEGIN { printf "%.2f\n", ms / s }'
}

median_cpu_rate() {
  local pid values=()
  for pid in "$@"; do values+=("$(cpu_rate "$pid")"); done
  median "${values[@]}"
}

# Prints the median resident memory and the median CPU time per second of the given processes,
# each followed by the figures of the single runs; warns where the kernel's ticks counted more
# than the thread readings, as when a thread started and ended between two readings.
report() {
  local label="$1" pid memories=() cpu_rates=() ms tick_ms
  shift
  for pid in "$@"; do
    memories+=("${resident[$pid]}")
    ms=$(cpu_ms "$pid")
    cpu_rates+=("$(cpu_rate "$pid")")
    tick_ms=$((($(cpu_ticks "$pid") - ticks_before[$pid]) * 1000 / ticks_per_second))
    if awk -v ms="$ms" -v ticks="$tick_ms" -v tick="$((1000 / ticks_per_second))" 'BEGIN { exit !(ticks > ms + 2 * tick) }'; then
      echo "  warning: the kernel counted $tick_ms ms for $label (pid $pid), the threads $ms ms" >&2
    fi
  done
  printf '  %-21s %6.1f MiB (%s)   %5.2f ms/s (%s)\n' "$label" "$(median_resident_mib "$@")" \
    "${memories[*]}" "$(median "${cpu_rates[@]}")" "${cpu_rates[*]}"
}

echo "resident memory after $seconds s and CPU time per second over the next $cpu_seconds s, median of $runs runs:"
report "brivola, idle" "${brivola_pids[@]}"
report "label window" "${label_pids[@]}"
report "brivola, monitoring" "${monitoring_pids[@]}"
report "polling window" "${polling_pids[@]}"
report "bare polling window" "${bare_polling_pids[@]}"
report "ticking window" "${ticking_pids[@]}"
awk -v idle="$(median_resident_mib "${brivola_pids[@]}")" -v label="$(median_resident_mib "${label_pids[@]}")" \
  -v monitoring="$(median_resident_mib "${monitoring_pids[@]}")" -v polling="$(median_resident_mib "${polling_pids[@]}")" \
  -v bare="$(median_resident_mib "${bare_polling_pids[@]}")" \
  -v monitoring_cpu="$(median_cpu_rate "${monitoring_pids[@]}")" -v ticking_cpu="$(median_cpu_rate "${ticking_pids[@]}")" \
  'BEGIN {
    printf "  memory ratio, idle to the label window              %.2f\n", idle / label
    printf "  memory ratio, monitoring to the polling window      %.2f (aim 1.12)\n", monitoring / polling
    printf "  memory ratio, monitoring to the bare polling window %.2f (the earlier floor)\n", monitoring / bare
    printf "  CPU ratio, monitoring to the ticking window         %.2f (aim while monitoring: 1 ms/s)\n", monitoring_cpu / ticking_cpu
  }'
kill "${pids[@]}" "$FAKE_SERVICE_PID"
