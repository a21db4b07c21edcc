#!/usr/bin/env bash
# Installs what Brivola needs, builds Brivola with its tests and runs every test: the whole
# suite under AddressSanitizer with UndefinedBehaviorSanitizer, the threaded tests under
# ThreadSanitizer, a minute of fuzzing, the whole suite as it ships (a Release build), the
# Windows program and its tests under Wine (scripts/test-windows.sh), then the Debian package
# made from that Release build, installed, started and removed.
set -euo pipefail
cd "$(dirname "$0")/.."
# Ends a stage: says what was done and how many seconds it took.
stage_start=$SECONDS
stage_done() { echo "test: $1 ($((SECONDS - stage_start)) s, $((SECONDS / 60)) min in all)"; stage_start=$SECONDS; }
bash scripts/install-deps.sh
stage_done "dependencies installed"
export QT_QPA_PLATFORM=offscreen
# Let ccache reuse objects across clones in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

# The sanitizer builds keep line tables only (-g1): their reports name files and lines, and
# compiling takes less time than with full debugging information. The measurement programs,
# which no test runs, are compiled by the Release build alone.
cmake -S . -B build-address -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIVOLA_SANITIZE=address,undefined \
  -DBRIVOLA_BUILD_TOOLS=OFF -DBRIVOLA_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1
cmake --build build-address
(cd build-address && UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1 ${UBSAN_OPTIONS:-}" \
  ctest --output-on-failure --timeout 180 -j2)
stage_done "AddressSanitizer build and suite"

threaded_targets=(close_during_request window_test monitor_test panels_test weather_test speech_test)
threaded_tests='CloseDuring|WindowTest|MonitorTest|PollCycle|WeatherPanels|CurrentPanel|VariationsAlone|DayAndNight|'
threaded_tests+='ServiceClient|SpeakTest|SpeechTurn'
cmake -S . -B build-thread -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIVOLA_SANITIZE=thread -DBRIVOLA_BUILD_TOOLS=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
cmake --build build-thread --target "${threaded_targets[@]}" fake_piper fake_player
# A minute of arbitrary forecast answers through the parsing and processing of a reading, beside
# the threaded tests, which run one at a time and leave the other core to the fuzzer.
bash scripts/fuzz.sh --build-only
bash scripts/fuzz.sh 60 >build-fuzz/fuzz.log 2>&1 &
fuzz_pid=$!
# Qt is not built for ThreadSanitizer: its locks and atomics are invisible to it, so only
# what our own code does is checked, not the accesses Qt's code makes (its event queue).
(cd build-thread && TSAN_OPTIONS="ignore_noninstrumented_modules=1 ${TSAN_OPTIONS:-}" \
  ctest --output-on-failure --timeout 180 -R "$threaded_tests")
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
if ((fuzz_status)); then cat build-fuzz/fuzz.log; else tail -n 1 build-fuzz/fuzz.log; fi
((fuzz_status == 0)) || exit "$fuzz_status"
stage_done "ThreadSanitizer and fuzzer builds, the threaded tests beside a minute of fuzzing"

cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-tests
(cd build-tests && ctest --output-on-failure --timeout 120 -j2)
stage_done "Release build and the suite as it ships"

# Without the Windows SDK or the Qt archive it is made from, this says so and goes on, unless
# BRIVOLA_REQUIRE_WINDOWS_TESTS=1 (as in CI).
bash scripts/test-windows.sh
stage_done "Windows SDK, build, tests under Wine and installer"

bash scripts/check-package.sh build-tests
stage_done "Debian package"
