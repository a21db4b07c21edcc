#!/usr/bin/env bash
# Builds the Windows program and the test programs that need no Linux-only tool with MinGW-w64
# against the Windows SDK (scripts/windows-sdk.sh), runs the tests under Wine with Qt's
# offscreen platform, lays out the Windows install folder as a Windows user gets it, and starts
# the program from it on an Xvfb display with Qt's windows platform: its window must map
# titled "Brivola", with its icon, laid out as on Linux. Ends with ctest's closing line.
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
# Installs what is needed (Wine, Xvfb and the rest, through scripts/install-deps.sh) too.
bash scripts/windows-sdk.sh "$sdk" >/dev/null

# Wine: a prefix of its own for this run, quiet, in UTF-8 so that non-ASCII paths cross intact;
# Qt's DLLs on the search path of the test programs (the install folder has its own copies).
wine=/usr/lib/wine/wine64
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all LC_ALL=C.UTF-8
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
$wine wineboot -i >/dev/null 2>&1
WINEPATH="$($wine winepath -w "$sdk/qt/bin" 2>/dev/null)"
export WINEPATH
say "Wine prefix ready ($((SECONDS - started)) s)"

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/scripts/mingw-w64-toolchain.cmake" -DBRIVOLA_WINDOWS_SDK="$sdk" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" -DBRIVOLA_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build"
say "built ($((SECONDS - started)) s)"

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

(cd "$build" && ctest --output-on-failure --timeout 120) | tee "$build/ctest.log"
grep -q '^100% tests passed' "$build/ctest.log" || fail "a Windows test failed"

# The install folder as a Windows user has it: cmake --install, then what windeployqt would
# add (Qt's DLLs, the windows platform plugin, the icon reader, the MinGW run-time) and
# libcurl.dll, all beside brivola.exe.
install_folder="$PWD/$build/Brivola"
rm -rf "$install_folder"
cmake --install "$build" --prefix "$install_folder" >/dev/null
for dll in Qt6Core Qt6Gui Qt6Widgets libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
  cp "$sdk/qt/bin/$dll.dll" "$install_folder/"
done
mkdir -p "$install_folder/platforms" "$install_folder/imageformats"
cp "$sdk/qt/plugins/platforms/qwindows.dll" "$install_folder/platforms/"
cp "$sdk/qt/plugins/imageformats/qico.dll" "$install_folder/imageformats/"
cp "$sdk/curl/bin/libcurl.dll" "$install_folder/"
say "install folder laid out in $install_folder"

# On a display, with the windows platform plugin: the layout check, then the installed
# program itself, with nothing on the search path.
# shellcheck disable=SC2016 # expanded by the inner shell
on_display='
  set -u
  BRIVOLA_TEST_PLATFORM=windows "$0" "$1/tests/app/window_layout_test.exe" || exit 1
  env -u WINEPATH "$0" "$2/brivola.exe" >"$1/brivola-wine.log" 2>&1 &
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Brivola\$" | head -n 1)
  if [[ -z $window ]]; then
    import -window root "$1/window-wine-failed.png"
    echo "no window titled Brivola was mapped within 60 s (the screen: $1/window-wine-failed.png)" >&2
    exit 1
  fi
  sleep 3
  import -window "$window" "$1/window-wine.png"
  size=$(xwininfo -id "$window" | awk "/Width:/ { w = \$2 } /Height:/ { h = \$2 } END { print w \"x\" h }")
  [[ $size == 1100x745 ]] || { echo "the window is $size, not 1100x745" >&2; exit 1; }
  xprop -id "$window" _NET_WM_ICON | grep -q "=" || { echo "the window has no icon" >&2; exit 1; }
  /usr/lib/wine/wineserver -k
  exit 0'
# Wine's desktop process, started without a display for the tests, would keep every window
# of this prefix off the screen: the server and its processes start again on the display.
/usr/lib/wine/wineserver -k && /usr/lib/wine/wineserver -w
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$on_display" "$wine" "$PWD/$build" "$install_folder" ||
  fail "the program under Wine"
say "the installed brivola.exe mapped its 1100x745 window with its icon: $build/window-wine.png"
say "passed in $((SECONDS - started)) s"
