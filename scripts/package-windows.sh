#!/usr/bin/env bash
# Makes what a Windows user downloads, from the program cross-built with MinGW-w64 against the
# Windows SDK (scripts/windows-sdk.sh):
#   <build>/Brivola/                                  the program folder as it is installed
#   <build>/brivola-<version>-windows-x64-setup.exe   the installer (NSIS, packaging/windows/)
#   <build>/brivola-<version>-windows-x64.zip         the same folder, to unpack anywhere
# Usage: scripts/package-windows.sh [build folder, default build-windows-package]
# (as root, Debian 12). A build folder that is already configured keeps its configuration
# (scripts/test-windows.sh packages its own, which builds the tests too).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-windows-package}"
sdk=$(realpath -m "${BRIVOLA_WINDOWS_SDK:-$HOME/.cache/brivola-windows-sdk}")

say() { echo "package-windows: $*"; }

# Installs what is needed (MinGW-w64, NSIS, zip) too.
bash scripts/windows-sdk.sh "$sdk" >/dev/null
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/scripts/mingw-w64-toolchain.cmake" -DBRIVOLA_WINDOWS_SDK="$sdk" \
    -DBRIVOLA_BUILD_TESTS=OFF -DBRIVOLA_BUILD_TOOLS=OFF >/dev/null
fi
cmake --build "$build" --target brivola
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# The program folder: cmake --install, then what windeployqt would add (Qt's DLLs, the windows
# platform plugin, the icon reader, the MinGW run-time) and libcurl.dll, all beside brivola.exe.
stage="$(realpath -m "$build")/Brivola"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
for dll in Qt6Core Qt6Gui Qt6Widgets libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
  cp "$sdk/qt/bin/$dll.dll" "$stage/"
done
mkdir -p "$stage/platforms" "$stage/imageformats"
cp "$sdk/qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$sdk/qt/plugins/imageformats/qico.dll" "$stage/imageformats/"
cp "$sdk/curl/bin/libcurl.dll" "$stage/"
# Without their symbols and debugging sections: a third of the size. Their exports stay.
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
say "program folder laid out in $stage"

# The installer copies the folder file by file, and its uninstaller removes exactly those
# files, then each folder that is left empty (so the piper folder stays while it holds the
# user's Piper).
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
(
  cd "$stage"
  find . -type d | sort | while read -r folder; do
    relative=${folder#.}
    echo "SetOutPath \"\$INSTDIR${relative//\//\\}\""
    find "$folder" -maxdepth 1 -type f | sort | while read -r file; do echo "File \"$stage/${file#./}\""; done
  done >"$lists/install.nsh"
  find . -type f | sort | while read -r file; do
    relative=${file#.}
    echo "Delete \"\$INSTDIR${relative//\//\\}\""
  done >"$lists/remove.nsh"
  find . -mindepth 1 -type d | sort -r | while read -r folder; do
    relative=${folder#.}
    echo "RMDir \"\$INSTDIR${relative//\//\\}\""
  done >>"$lists/remove.nsh"
)

setup="brivola-$version-windows-x64-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DINSTALL_LIST="$lists/install.nsh" \
  -DREMOVE_LIST="$lists/remove.nsh" -DSIZE_KB="$(du -sk "$stage" | cut -f1)" -DICON="$PWD/assets/icona.ico" \
  -DOUTFILE="$(realpath -m "$build")/$setup" packaging/windows/brivola.nsi
say "installer: $build/$setup"

archive="brivola-$version-windows-x64.zip"
rm -f "$build/$archive"
(cd "$build" && zip -q -r -X "$archive" Brivola)
say "portable archive: $build/$archive"
