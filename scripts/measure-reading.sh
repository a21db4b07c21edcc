#!/usr/bin/env bash
# Builds the reading-processing measurement in a Release build and runs it: the UI thread's
# work for each of a number of new readings, and how long the icons take to be cut.
# Usage: scripts/measure-reading.sh [build folder, default build-release-bench] [readings, default 60]
# A relative build folder is taken from the repository's root.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release-bench}"
readings="${2:-60}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIVOLA_BUILD_TOOLS=OFF
fi
cmake -S . -B "$build" -DBRIVOLA_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target reading_processing_bench
echo "build type: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
QT_QPA_PLATFORM=offscreen "$build/reading_processing_bench" "$readings"
