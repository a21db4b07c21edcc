#!/usr/bin/env bash
# Makes the Windows SDK that scripts/test-windows.sh builds Brivola and its tests against, in a
# cache folder, skipping every part that is already there:
#   qt/          Qt 6.4.2 for 64-bit Windows (Core, Gui, Widgets, Test, the windows and
#                offscreen platform plugins, the MinGW run-time DLLs in bin/): unpacked from
#                ../shared/windows-sdk/qt-6.4.2-mingw-w64-x86_64.tar.xz when that archive is
#                there and its sha256 matches, otherwise built from Debian 12's own qt6-base
#                source (about an hour on two cores);
#   googletest/  GoogleTest and GoogleMock from /usr/src/googletest (Debian's googletest);
#   curl/        libcurl.dll from Debian 12's curl source, HTTP(S) only, with Windows' own TLS
#                (Schannel);
#   nlohmann/    the nlohmann/json headers and CMake package, copied from the machine.
# Usage: scripts/windows-sdk.sh [folder]   (default $BRIVOLA_WINDOWS_SDK, else
#        ~/.cache/brivola-windows-sdk); prints the folder last. Run as root on Debian 12.
#
# To make the Qt archive again: delete the folder's qt/ (or use a new folder), move the archive
# out of the way, run this script, then `tar -cJf qt-6.4.2-mingw-w64-x86_64.tar.xz -C <folder>
# --transform 's,^qt,sdk,' qt`.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
sdk=$(realpath -m "${1:-${BRIVOLA_WINDOWS_SDK:-$HOME/.cache/brivola-windows-sdk}}")
qt_archive="$repo/../shared/windows-sdk/qt-6.4.2-mingw-w64-x86_64.tar.xz"
qt_archive_sha256=8a52a3b50db5b854934f228ffea99ad944a2025d492bfb4eb4d24e9092c6c8b3
toolchain="$repo/scripts/mingw-w64-toolchain.cmake"
jobs=$(nproc)

say() { echo "windows-sdk: $*" >&2; }

# The cross compiler, Qt's host tools, GoogleTest's source, nlohmann/json, dpkg-source.
bash scripts/install-deps.sh >&2
mkdir -p "$sdk"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fetches a Debian 12 source package and unpacks it, with its Debian patches, into
# $work/<package>; the machine's own apt set-up is left as it is. apt checks the downloaded
# files against the signed archive index, so dpkg-source need not check them again (it lacks
# the uploaders' keys).
debian_source() {
  local package=$1 apt_options
  mkdir -p "$work/apt/lists/partial" "$work/$package.download"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$work/apt/sources.list"
  apt_options=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
               -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
               -o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" update -qq
  (cd "$work/$package.download" && apt-get "${apt_options[@]}" source --download-only -qq "$package" >/dev/null &&
     dpkg-source --no-check -x ./*.dsc "$work/$package" >/dev/null)
}

build_qt_from_source() {
  say "building Qt 6.4.2 for Windows from Debian's qt6-base source (most of an hour)"
  debian_source qt6-base
  # Qt 6.4.2 does not link the windows plugin with DirectWrite 3 on and Direct2D off; without
  # it the plugin draws text with GDI fonts.
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$work/qt6-base/src/plugins/platforms/windows/qwindowsintegration.cpp"
  local off=(opengl vulkan dbus sql network printsupport concurrent xml tabletevent direct2d direct2d1_1 jpeg
             zstd icu pkg_config androiddeployqt system_zlib system_pcre2 system_freetype system_harfbuzz
             system_png system_doubleconversion)
  local features=()
  for feature in "${off[@]}"; do features+=("-DFEATURE_$feature=OFF"); done
  cmake -S "$work/qt6-base" -B "$work/qt-build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DINPUT_opengl=no \
    -DFEATURE_testlib=ON -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON \
    "${features[@]}" -DCMAKE_INSTALL_PREFIX="$work/qt" >/dev/null
  cmake --build "$work/qt-build" -j "$jobs"
  cmake --install "$work/qt-build" >/dev/null
  local runtime
  for runtime in libstdc++-6.dll libgcc_s_seh-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")" "$work/qt/bin/"
  done
  cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$work/qt/bin/"
  mv "$work/qt" "$sdk/qt"
}

if [[ ! -f $sdk/qt/bin/Qt6Widgets.dll ]]; then
  rm -rf "$sdk/qt"
  if [[ -f $qt_archive ]] && echo "$qt_archive_sha256  $qt_archive" | sha256sum --check --quiet; then
    say "unpacking Qt from $qt_archive"
    tar -xJf "$qt_archive" -C "$work"
    mv "$work/sdk" "$sdk/qt"
  else
    [[ -f $qt_archive ]] && say "$qt_archive does not match its sha256; building Qt instead"
    build_qt_from_source
  fi
fi

if [[ ! -f $sdk/googletest/lib/libgtest.a ]]; then
  say "building GoogleTest from /usr/src/googletest"
  cmake -S /usr/src/googletest -B "$work/googletest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -Dgtest_disable_pthreads=OFF -DCMAKE_INSTALL_PREFIX="$sdk/googletest" \
    >/dev/null
  cmake --build "$work/googletest-build" -j "$jobs" >/dev/null
  cmake --install "$work/googletest-build" >/dev/null
fi

if [[ ! -f $sdk/curl/bin/libcurl.dll ]]; then
  say "building libcurl.dll from Debian's curl source, with Schannel"
  debian_source curl
  # curl's own makefile for GCC toolchains: no configure step, whose some hundred checks, each
  # a cross-compiled test program, took longer than building the library. HTTP and HTTPS only,
  # with Windows' TLS, authentication (SSPI) and IPv6.
  mkdir -p "$work/curl/lib/x86_64-w64-mingw32"
  CFLAGS=-O2 CPPFLAGS=-DHTTP_ONLY LDFLAGS=-s make -C "$work/curl/lib" -f Makefile.mk -j "$jobs" \
    CROSSPREFIX=x86_64-w64-mingw32- CFG=-schannel-sspi-ipv6 libcurl.dll >"$work/curl.log" 2>&1 ||
    { cat "$work/curl.log" >&2; exit 1; }
  mkdir -p "$sdk/curl/include/curl" "$sdk/curl/lib" "$sdk/curl/bin"
  cp "$work/curl/include/curl/"*.h "$sdk/curl/include/curl/"
  cp "$work/curl/lib/libcurl.dll.a" "$sdk/curl/lib/"
  cp "$work/curl/lib/libcurl.dll" "$sdk/curl/bin/"
fi

if [[ ! -f $sdk/nlohmann/include/nlohmann/json.hpp ]]; then
  # Header-only and the same on every platform; its CMake package finds its headers relative
  # to itself. Copied so that /usr/include stays off the cross compiler's path.
  mkdir -p "$sdk/nlohmann/include" "$sdk/nlohmann/share/cmake"
  cp -r /usr/include/nlohmann "$sdk/nlohmann/include/"
  cp -r /usr/share/cmake/nlohmann_json "$sdk/nlohmann/share/cmake/"
fi

say "ready"
echo "$sdk"
