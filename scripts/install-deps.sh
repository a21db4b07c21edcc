#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Brivola need.
# Idempotent and non-interactive; run as root.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev libxkbcommon-dev libfontconfig-dev libcurl4-openssl-dev nlohmann-json3-dev
  # run: time zones, certificates, fonts (the theme's Roboto comes with the program; Caladea
  # stands in for Cambria; DejaVu and Noto Color Emoji draw the symbols, Symbola draws ⓘ)
  tzdata ca-certificates fonts-dejavu-core fonts-noto-color-emoji fonts-crosextra-caladea fonts-symbola
  # the Italian voice that speaks on Linux where Piper is missing
  espeak-ng
  # tests: GoogleTest, the fake HTTPS service, a comma locale, screenshots, icon references
  libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev openssl locales
  xvfb x11-utils xdotool imagemagick python3-pil sox
  # the measurements' watch of a window's first drawing (tools/bench/time_to_first_frame.cpp)
  libxcb-damage0-dev
  # a desktop session's buses, for what reaches screen readers, and the Orca screen reader that
  # scripts/listen-with-orca.sh listens with
  dbus at-spi2-core orca
  # fuzzing: clang with libFuzzer and the sanitizer run-times
  clang-14 libclang-rt-14-dev
  # the Windows build and its tests under Wine (scripts/windows-sdk.sh, scripts/test-windows.sh)
  g++-mingw-w64-x86-64-posix qt6-base-dev-tools googletest wine64 make
  # the Windows installer and portable archive (scripts/package-windows.sh), and the reader of
  # the program's resources that checks them
  nsis zip icoutils
  # the package check: the validators of the desktop entry and the metainfo, and what cpack
  # finds the package's library dependencies with
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# An Italian locale, so the tests can check that numbers keep their decimal point under it.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf8$'; then
  sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  locale-gen >/dev/null
fi
