#!/usr/bin/env bash
# Counts, on an Xvfb display, the fontconfig font matches and configuration substitutions that
# brivola with no place stored and the label window (tools/bench/label_window.cpp) make in their
# first 2 seconds: the font work of the first frame. The counter is a library loaded into each
# (tools/bench/font_match_counter.cpp); FONT_MATCH_BACKTRACE=1 prints where each call comes from.
# The counts do not vary from run to run, so each program runs once.
# Usage: scripts/count-font-matches.sh [build folder, default build-measure]
# A relative build folder is taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
start_measurement "$@"
build="${1:-build-measure}"
cmake --build "$build" --target font_match_counter >/dev/null
counter="$(realpath "$build")/tools/bench/libfont_match_counter.so"

# Runs the program for 2 seconds with the counter loaded and prints its counts.
count_matches() {
  local program="$1" pid
  LD_PRELOAD="$counter" "$program" >/dev/null &
  pid=$!
  sleep 2
  kill "$pid"
  wait "$pid" || true
}

echo "brivola:"
count_matches "$BRIVOLA"
echo "label window:"
count_matches "$LABEL_WINDOW"
