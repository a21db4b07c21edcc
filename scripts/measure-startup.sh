#!/usr/bin/env bash
# Measures the time from process start until the window is mapped, on an Xvfb display, for
# brivola with no place stored and for the label window (tools/bench/label_window.cpp: a window
# of the same size with about as many plain labels), and prints the median of each and their
# ratio. The two alternate run by run, after one uncounted warm-up run each.
# Usage: scripts/measure-startup.sh [build folder, default build-measure] [runs, default 10]
# A relative build folder is taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
start_measurement "$@"
runs="${2:-10}"

# Reports every top-level window's creation, mapping and destruction as it happens, so no
# polling loop competes with the measured program for the CPU.
coproc WATCHER { exec stdbuf -oL xev -root -event substructure; }
sleep 0.5 # xev selects its events before the first program starts

# Discards what the watcher reported about earlier windows.
drain_watcher() {
  local line
  while read -r -t 0.3 line <&"${WATCHER[0]}"; do :; done
}

# Starts the program, waits until it maps a top-level window, checks that window's title,
# ends the program and prints the milliseconds from the start to the mapping.
milliseconds_to_map() {
  local program="$1" title="$2" line="" start mapped window name
  drain_watcher
  start=$EPOCHREALTIME
  "$program" >&2 &
  local pid=$!
  until [[ $line == MapNotify* ]]; do
    if ! read -r -t 20 line <&"${WATCHER[0]}"; then
      echo "$program mapped no window within 20 s" >&2
      exit 1
    fi
  done
  mapped=$EPOCHREALTIME
  read -r line <&"${WATCHER[0]}" # "event 0x..., window 0x..., override NO"
  window=$(sed -n 's/.*, window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
  name=$(xdotool getwindowname "$((window))")
  kill "$pid"
  wait "$pid" || true
  if [[ $name != "$title" ]]; then
    echo "$program mapped the window \"$name\" first, not \"$title\"" >&2
    exit 1
  fi
  awk -v from="${start/./}" -v to="${mapped/./}" 'BEGIN { printf "%.1f\n", (to - from) / 1000 }'
}

milliseconds_to_map "$BRIVOLA" Brivola >/dev/null
milliseconds_to_map "$LABEL_WINDOW" label_window >/dev/null
brivola_times=()
label_times=()
for ((run = 1; run <= runs; run++)); do
  brivola_times+=("$(milliseconds_to_map "$BRIVOLA" Brivola)")
  label_times+=("$(milliseconds_to_map "$LABEL_WINDOW" label_window)")
done
kill "$WATCHER_PID"

brivola_median=$(median "${brivola_times[@]}")
label_median=$(median "${label_times[@]}")
echo "time to a mapped window, median of $runs runs:"
printf '  %-16s %6.1f ms   (%s)\n' brivola "$brivola_median" "${brivola_times[*]}" \
  "label window" "$label_median" "${label_times[*]}"
awk -v a="$brivola_median" -v b="$label_median" 'BEGIN { printf "  ratio            %.2f (aim 1.2)\n", a / b }'
