#!/usr/bin/env bash
# Measures, on an Xvfb display, the time from process start until the window is mapped and until
# the first drawing into it (what a user sees; tools/bench/time_to_first_frame.cpp watches it
# through the X DAMAGE extension), for brivola with no place stored and for two floors: the label
# window (tools/bench/label_window.cpp: a window of the same size with about as many plain
# labels) and the text window (tools/bench/text_window.cpp: a window of the same size drawing
# brivola's own first-frame texts in their fonts and places, with no widgets or layouts, from the
# file tools/bench/first_frame_texts.cpp writes first). Prints the medians and brivola's ratios
# to each floor. A third argument names another build of brivola (of the commit before, say),
# placed beside the program in the same build folder so that it finds the same fonts and
# pictures: it is measured in the same rounds, which the machine's drift from minute to minute
# would otherwise blur. They all alternate run by run, after one uncounted warm-up run each.
# Usage: scripts/measure-startup.sh [build folder, default build-measure] [runs, default 10]
#                                   [another brivola in that folder]
# A relative build folder is taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
start_measurement "$@"
runs="${2:-10}"
other="${3:-}"

texts="$MEASURE_HOME/first-frame-texts.txt"
text_count=$(QT_QPA_PLATFORM=offscreen "$FIRST_FRAME_TEXTS" "$texts" 2>&1 >/dev/null | tail -n 1)

programs=(brivola "label window" "text window")
declare -A command=(
  [brivola]="Brivola $BRIVOLA"
  ["label window"]="label_window $LABEL_WINDOW"
  ["text window"]="text_window $TEXT_WINDOW $texts"
)
if [[ -n $other ]]; then
  programs+=("other build")
  command["other build"]="Brivola $(realpath "$other")"
fi
declare -A map_times frame_times
for program in "${programs[@]}"; do
  # shellcheck disable=SC2086 # the title, the program and its arguments
  "$TIME_TO_FIRST_FRAME" ${command[$program]} >/dev/null
done
for ((run = 1; run <= runs; run++)); do
  for program in "${programs[@]}"; do
    # shellcheck disable=SC2086
    read -r map frame < <("$TIME_TO_FIRST_FRAME" ${command[$program]})
    map_times[$program]+="$map "
    frame_times[$program]+="$frame "
  done
done

declare -A map_median frame_median
echo "start-up with no place stored, median of $runs runs; the text window draws $text_count:"
printf '  %-26s %10s %16s   %s\n' "" "to the map" "to the drawing" "single runs, map/drawing (ms)"
for program in "${programs[@]}"; do
  read -ra maps <<<"${map_times[$program]}"
  read -ra frames <<<"${frame_times[$program]}"
  map_median[$program]=$(median "${maps[@]}")
  frame_median[$program]=$(median "${frames[@]}")
  singles=()
  for ((i = 0; i < runs; i++)); do singles+=("${maps[i]}/${frames[i]}"); done
  printf '  %-26s %7.1f ms %13.1f ms   %s\n' "$program" "${map_median[$program]}" "${frame_median[$program]}" \
    "${singles[*]}"
done
floors=("label window" "text window")
[[ -z $other ]] || floors+=("other build")
for floor in "${floors[@]}"; do
  awk -v floor="$floor" -v map="${map_median[brivola]}" -v floor_map="${map_median[$floor]}" \
    -v frame="${frame_median[brivola]}" -v floor_frame="${frame_median[$floor]}" \
    'BEGIN { printf "  %-26s %10.2f %16.2f\n", "ratio to the " floor, map / floor_map, frame / floor_frame }'
done
echo "  aim: 1.1 times the text window, to the drawing; to the map no slower than the commit before"
