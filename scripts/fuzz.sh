#!/usr/bin/env bash
# Builds the reading fuzzer (clang 14, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# in build-fuzz and runs it for the given seconds (default 60) over a copy of the seed corpus in
# tests/fuzz/corpus, or only builds it with --build-only. Exits non-zero when an input crashes,
# hangs, leaks or trips a sanitizer; that input is kept in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

# -O1 keeps the run fast; without NDEBUG the library assertions stay on.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DBRIVOLA_FUZZ=ON -DBRIVOLA_BUILD_TESTS=OFF \
  -DBRIVOLA_BUILD_TOOLS=OFF
cmake --build build-fuzz --target reading_fuzzer
[[ $seconds == --build-only ]] && exit 0

# The fuzzer adds what it learns to the corpus folder it is given: never the repository's.
corpus=build-fuzz/corpus
findings=build-fuzz/findings
rm -rf "$corpus" "$findings"
mkdir -p "$corpus" "$findings"
cp tests/fuzz/corpus/* "$corpus"/

export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
build-fuzz/tests/fuzz/reading_fuzzer -max_total_time="$seconds" -timeout=10 \
  -dict=tests/fuzz/reading.dict -artifact_prefix="$findings/" "$corpus"
