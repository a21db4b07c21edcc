#!/usr/bin/env bash
# Compiles every source file of the program for Windows without linking, to find code that
# builds on Linux but not on Windows: the MinGW-w64 cross compiler (Debian package
# g++-mingw-w64-x86-64-posix) against Debian's Qt 6 headers, whose own platform detection
# then defines Q_OS_WIN. Stops at the first file that fails and names it.
# Usage: scripts/check-windows-build.sh
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=x86_64-w64-mingw32-g++-posix
qt=/usr/include/x86_64-linux-gnu/qt6
if ! command -v "$compiler" >/dev/null; then
  echo "check-windows-build: $compiler not found (install g++-mingw-w64-x86-64-posix)" >&2
  exit 2
fi

# libcurl's and nlohmann's headers are the same on every platform, but /usr/include itself must
# stay out of the search path: MinGW brings its own C library headers. Debian keeps libcurl's
# headers in the multiarch folder.
headers=$(mktemp -d)
trap 'rm -rf "$headers"' EXIT
for folder in /usr/include/curl /usr/include/x86_64-linux-gnu/curl; do
  [[ -e "$headers/curl" || ! -d "$folder" ]] || ln -s "$folder" "$headers/curl"
done
ln -s /usr/include/nlohmann "$headers/nlohmann"

# UNICODE selects the wide-character Win32 functions, as Qt's own Windows builds do. GCC warns
# about every friend function that Qt's headers export from its DLLs: that noise is silenced.
flags=(-fsyntax-only -std=c++20 -DUNICODE -D_UNICODE -Wno-attributes
       -I. -I"$qt" -I"$qt/QtCore" -I"$qt/QtGui" -I"$qt/QtWidgets" -I"$headers"
       # the service addresses that CMake passes to the core library, at their defaults, and
       # the application's id that it passes to the program
       -DBRIVOLA_GEOCODING_BASE='"https://geocoding-api.open-meteo.com"'
       -DBRIVOLA_FORECAST_BASE='"https://api.open-meteo.com"' -DBRIVOLA_EXTRA_CA_FILE='""'
       -DBRIVOLA_APP_ID='"io.github.brivola.brivola"')

mapfile -t sources < <(find app weather speech settings panels toolkit -name '*.cpp' | sort)
start=$SECONDS
for source in "${sources[@]}"; do
  if ! "$compiler" "${flags[@]}" "$source"; then
    echo "check-windows-build: $source does not compile for Windows" >&2
    exit 1
  fi
done
echo "check-windows-build: ${#sources[@]} files compile for Windows ($((SECONDS - start)) s)"
