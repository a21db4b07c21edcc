#!/usr/bin/env bash
# Builds the Windows program and the test programs that need no Linux-only tool with MinGW-w64
# against the Windows SDK (scripts/windows-sdk.sh), runs the tests under Wine with Qt's
# offscreen platform, then on an Xvfb display with Qt's windows platform the layout, the
# search box's drawing and the failure's UI Automation notification; makes the installer and
# the portable archive (scripts/package-windows.sh) and tries them as a user would
# (scripts/test-windows-installer.sh): installed, started (its window must map titled
# "Brivola", with its icon), upgraded and uninstalled. Ends with ctest's closing line.
# Usage: scripts/test-windows.sh [build folder, default build-windows]   (as root, Debian 12)
#
# Where the SDK is not made yet and the Qt archive of ../shared/windows-sdk/ is missing, making
# it would build Qt from source for most of an hour: the script says so and ends without
# failing, unless BRIVOLA_REQUIRE_WINDOWS_TESTS=1 (as .ci/run sets), which makes it fail.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-windows}"
sdk=$(realpath -m "${BRIVOLA_WINDOWS_SDK:-$HOME/.cache/brivola-windows-sdk}")
started=$SECONDS

say() { echo "test-windows: $*"; }
fail() { echo "test-windows: FAILED: $*" >&2; exit 1; }

if [[ ! -f $sdk/qt/bin/Qt6Widgets.dll && ! -f ../shared/windows-sdk/qt-6.4.2-mingw-w64-x86_64.tar.xz ]]; then
  message="no Windows SDK in $sdk and no Qt archive in ../shared/windows-sdk/: make the SDK with scripts/windows-sdk.sh (it builds Qt from source, most of an hour), then run this again"
  [[ ${BRIVOLA_REQUIRE_WINDOWS_TESTS:-0} == 1 ]] && fail "$message"
  say "skipped: $message"
  exit 0
fi
# Wine, Xvfb and the rest of what the Windows tests need.
bash scripts/install-deps.sh

# Wine: a prefix of its own for this run, quiet, in UTF-8 so that non-ASCII paths cross intact;
# Qt's DLLs on the search path of the test programs (the install folder has its own copies).
# The prefix is made while the SDK is.
wine=/usr/lib/wine/wine64
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all LC_ALL=C.UTF-8
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
$wine wineboot -i >/dev/null 2>&1 &
wineboot_pid=$!
bash scripts/windows-sdk.sh "$sdk" >/dev/null
wait "$wineboot_pid"
WINEPATH="$($wine winepath -w "$sdk/qt/bin" 2>/dev/null)"
export WINEPATH
say "Wine prefix ready ($((SECONDS - started)) s)"

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/scripts/mingw-w64-toolchain.cmake" -DBRIVOLA_WINDOWS_SDK="$sdk" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" -DBRIVOLA_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build"
say "built ($((SECONDS - started)) s)"

# Stand-ins where the real programs are: the speech test's stand-in as Windows PowerShell in
# the system folder (its piper.exe is in the test's own program folder).
cp "$build/tests/speech/windows_stand_in.exe" "$WINEPREFIX/drive_c/windows/system32/WindowsPowerShell/v1.0/powershell.exe"

# The fake service of the Linux test build answers the request that goes through libcurl.dll.
linux_build=build-tests
[[ -f $linux_build/CMakeCache.txt ]] || cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$linux_build" --target fake_open_meteo_server >/dev/null
service_port=8447
"$linux_build/tests/support/fake_open_meteo_server" "$service_port" >/dev/null &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null; /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
# By name: Windows' TLS (Schannel) matches the certificate's DNS name, not its IP address.
export BRIVOLA_FAKE_SERVICE="https://localhost:$service_port"
BRIVOLA_FAKE_SERVICE_CA="$($wine winepath -w "$PWD/$linux_build/tests/support/tls/ca.crt" 2>/dev/null)"
export BRIVOLA_FAKE_SERVICE_CA

# A test that fails is run once more: on one CI run in many, Wine's heap was found corrupt in
# the speech test after a child process ended (never seen again in 140 runs, nor on Linux under
# AddressSanitizer, where the same code runs). The first failure stays in the log, with its
# output, and is named below; a test that fails twice fails the run.
(cd "$build" && ctest --output-on-failure --timeout 120 --repeat until-pass:2) | tee "$build/ctest.log"
grep -q '^100% tests passed' "$build/ctest.log" || fail "a Windows test failed"
failed_once='\*\*\*(Failed|Exception|Timeout)'
if grep -Eq "$failed_once" "$build/ctest.log"; then
  say "passed on its second run (the first is in $build/ctest.log):"
  grep -E "$failed_once" "$build/ctest.log" | sed 's/^[^:]*: \([^ ]*\).*/  \1/'
fi

# On a 4K display, with the windows platform plugin: the layout check at 100 %, 150 % and
# 200 %; the search box's placeholder drawn while the box is empty and without the focus,
# hidden while it has it; a failure raised as a UI Automation notification on the window, with the stand-in for
# uiautomationcore.dll in the system folder for that test alone (Wine's own has no notifications).
# shellcheck disable=SC2016 # expanded by the inner shell
on_display='
  set -u
  for scale in 1.0 1.5 2.0; do
    BRIVOLA_TEST_PLATFORM=windows BRIVOLA_TEST_SCALE=$scale "$0" "$1/tests/app/window_layout_test.exe" || exit 1
  done
  BRIVOLA_TEST_PLATFORM=windows "$0" "$1/tests/toolkit/toolkit_test.exe" --gtest_filter="*EntryPlaceholder*" || exit 1
  uia="$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
  mv "$uia" "$uia.wine" && cp "$1/tests/panels/uiautomationcore.dll" "$uia" || exit 1
  BRIVOLA_TEST_PLATFORM=windows BRIVOLA_UIA_STAND_IN=1 WINEDLLOVERRIDES=uiautomationcore=n \
    "$0" "$1/tests/panels/failure_heard_on_windows_test.exe"
  status=$?
  mv "$uia.wine" "$uia"
  [[ $status == 0 ]] || exit 1
  /usr/lib/wine/wineserver -k
  exit 0'
# Wine's desktop process, started without a display for the tests, would keep every window
# of this prefix off the screen: the server and its processes start again on the display.
/usr/lib/wine/wineserver -k && /usr/lib/wine/wineserver -w
xvfb-run -a -s "-screen 0 3840x2160x24" bash -c "$on_display" "$wine" "$(realpath -m "$build")" ||
  fail "the windows platform's tests"
say "the window's layout, the search box's placeholder and the failure's notification hold on Qt's windows platform"

bash scripts/package-windows.sh "$build"
xvfb-run -a -s "-screen 0 1600x1000x24" bash scripts/test-windows-installer.sh "$build" ||
  fail "the installer under Wine"
say "passed in $((SECONDS - started)) s"
