#!/usr/bin/env bash
# Builds the Debian package and checks it as a user gets it: validates the desktop entry and
# the metainfo, checks that it recommends espeak-ng and a sound player, installs the package
# with apt (so its dependencies resolve), starts the installed `brivola` command on an Xvfb
# display until its window is mapped, then removes the package and whatever its installation
# pulled in, leaving the machine as it was.
# Usage: scripts/check-package.sh [Release build folder]   (as root; without one it builds in
# build-package, with one it packages what that folder has built)
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=io.github.brivola.brivola
build="${1:-build-package}"
program_folder=/opt/brivola
started=$SECONDS

say() { echo "check-package: $*"; }
fail() { echo "check-package: FAILED: $*" >&2; exit 1; }
# Ends a step: says what was done and how many seconds it took.
step_start=$SECONDS
done_step() { say "$1 ($((SECONDS - step_start)) s)"; step_start=$SECONDS; }
# Installed packages, as package:architecture, sorted.
installed_packages() {
  dpkg-query -W -f='${db:Status-Status} ${Package}:${Architecture}\n' | awk '$1 == "installed" { print $2 }' | sort
}

[[ $(id -u) == 0 ]] || fail "run as root: the package is installed and removed"
if dpkg-query -W -f='${Status}' brivola 2>/dev/null | grep -q 'install ok installed'; then
  fail "brivola is installed already; this check installs and removes its own copy"
fi
bash scripts/install-deps.sh

say "validating the desktop entry and the metainfo"
desktop_report=$(desktop-file-validate "packaging/$app_id.desktop" 2>&1) ||
  fail "desktop-file-validate: $desktop_report"
[[ -z $desktop_report ]] || fail "desktop-file-validate: $desktop_report"
metainfo_report=$(appstreamcli validate --no-net --pedantic "packaging/$app_id.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $metainfo_report"
if grep -q '^[EWIP]: ' <<<"$metainfo_report"; then
  fail "appstreamcli validate: $metainfo_report"
fi
done_step "both files are valid"

say "building the Release package in $build"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIVOLA_BUILD_TESTS=OFF \
    -DBRIVOLA_BUILD_TOOLS=OFF >/dev/null
fi
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" || fail "$build is not a Release build"
cmake --build "$build" -j2
rm -f "$build"/brivola_*.deb
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack -G DEB"
debs=("$build"/brivola_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single brivola_*.deb in $build"
deb="$PWD/${debs[0]}"
# A desktop install speaks: espeak-ng's Italian voice where Piper is missing, and a player.
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in "espeak-ng" "pipewire-bin | pulseaudio-utils | alsa-utils"; do
  grep -qF -- "$wanted" <<<"$recommends" || fail "the package does not recommend $wanted: Recommends: $recommends"
done
done_step "built $(basename "$deb")"

# The package is removed on every way out once it is installed, with the packages that its
# installation brought in.
packages_before=$(mktemp)
trap 'rm -f "$packages_before"' EXIT
installed_packages >"$packages_before"
remove_installed() {
  local added
  added=$(installed_packages | comm -13 "$packages_before" - | xargs)
  say "removing $added"
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $added >/dev/null
  rm -f "$packages_before"
}

say "installing the package with apt"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null ||
  fail "apt-get install $deb"
trap remove_installed EXIT
done_step "installed"

installed_command=$(command -v brivola) || fail "brivola is not on the PATH"
[[ $(readlink -f "$installed_command") == "$program_folder/brivola" ]] ||
  fail "brivola on the PATH is $installed_command, not a link to $program_folder/brivola"
for file in "$program_folder/icona.ico" "$program_folder/meteo_icons_day.png" \
            "$program_folder/meteo_icons_night.png" "$program_folder/piper/LEGGIMI.txt" \
            "$program_folder/fonts/Roboto-Regular.ttf" "$program_folder/fonts/Roboto-Bold.ttf" \
            "$program_folder/fonts/LICENSE.txt" \
            "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
            "/usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
  [[ -f $file ]] || fail "the package did not install $file"
done
# The program is the one program in the package: no test program or tool came along.
mapfile -t programs < <(dpkg -L brivola | while read -r path; do
  [[ -f $path && ! -L $path ]] && file -b "$path" | grep -q '^ELF' && echo "$path"; done)
[[ ${programs[*]} == "$program_folder/brivola" ]] ||
  fail "the package should hold one program, $program_folder/brivola, but holds: ${programs[*]}"

say "starting brivola on an Xvfb display"
home=$(mktemp -d)
trap 'rm -rf "$home"; remove_installed' EXIT
mkdir -m 700 "$home/config" "$home/runtime"
# Under Xvfb: starts the command, waits for its window, checks that it is the installed program
# and that it found its window icon in its folder, then ends it.
# shellcheck disable=SC2016 # expanded by the inner shell
window_check='
  brivola >"$1/output.txt" 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Brivola\$" | head -n 1)
  status=0
  if [[ -z $window ]]; then
    echo "no window titled Brivola was mapped within 30 s" >&2; status=1
  elif [[ $(readlink "/proc/$pid/exe") != "$2/brivola" ]]; then
    echo "the window is not from $2/brivola" >&2; status=1
  elif ! xprop -id "$window" _NET_WM_ICON | grep -q "="; then
    echo "the window has no icon: $2/icona.ico was not found" >&2; status=1
  fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  exit $status'
if ! env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
     xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$window_check" window-check "$home" "$program_folder"; then
  echo "--- what brivola printed:" >&2
  cat "$home/output.txt" >&2
  fail "the installed program did not show its window"
fi
done_step "the window of the installed program was mapped"

trap - EXIT
rm -rf "$home"
remove_installed
dpkg-query -W -f='${Status}' brivola 2>/dev/null | grep -q 'install ok installed' &&
  fail "brivola is still installed"
done_step "removed"
say "passed in $((SECONDS - started)) s"
