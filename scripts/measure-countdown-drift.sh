#!/usr/bin/env bash
# Builds the countdown-drift measurement and runs it: the window polls a local fake service
# with a 30-second interval for the given time, and the intervals between polls and the
# countdown ticks are printed.
# Usage: scripts/measure-countdown-drift.sh [build folder, default build-tests] [seconds, default 300]
# A relative build folder is taken from the repository's root.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-tests}"
seconds="${2:-300}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
fi
cmake -S . -B "$build" -DBRIVOLA_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target countdown_drift
echo "build type: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
QT_QPA_PLATFORM=offscreen "$build/tests/bench/countdown_drift" "$seconds"
