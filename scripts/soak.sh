#!/usr/bin/env bash
# Runs the program for a given time against the local fake service, polling every second with
# a new reading each time and speaking every change through stand-ins for Piper and the sound
# player, then reports its resident memory, threads and open files at the start and at the end,
# and how many polls and announcements there were.
# Usage: scripts/soak.sh [minutes, default 30] [build folder, default build-soak] [port, default 8444]
# A relative build folder is taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
cd "$(dirname "$0")/.."
minutes="${1:-30}"
build="${2:-build-soak}"
port="${3:-8444}"
root=$PWD

configure_for_fake_service "$build" "$port"
cmake --build "$build" --target brivola fake_open_meteo_server

work=$(mktemp -d)
cleanup() {
  kill "${brivola_pid:-}" "${server_pid:-}" "${display_pid:-}" 2>/dev/null || true
  rm -rf "$work" "$root/$build/piper"
}
trap cleanup EXIT

# Settings of its own: Milano searched at start, one poll a second.
mkdir -p "$work/config/Brivola" "$work/runtime" "$work/bin"
chmod 700 "$work/runtime"
printf '[General]\nDefaultCity=Milano\nInterfaceLanguage=italiano\nUpdateInterval=1\nVoiceGender=femminile\n' \
  >"$work/config/Brivola/Brivola.conf"

# Stand-ins: a synthesiser that writes a short silent WAV and counts the announcements, and a
# player that takes it.
sox -n -r 22050 -c 1 -b 16 "$work/silence.wav" trim 0 0.1
mkdir -p "$build/piper"
touch "$build/piper/it_IT-serena-medium.onnx"
cat >"$build/piper/piper" <<SCRIPT
#!/bin/sh
while [ \$# -gt 0 ]; do [ "\$1" = "--output_file" ] && out="\$2"; shift; done
cat >/dev/null
echo spoken >>"$work/announcements"
cp "$work/silence.wav" "\$out"
SCRIPT
printf '#!/bin/sh\nexit 0\n' >"$work/bin/aplay"
chmod +x "$build/piper/piper" "$work/bin/aplay"

"$build/tests/support/fake_open_meteo_server" "$port" >"$work/server.log" &
server_pid=$!
Xvfb :93 -screen 0 1280x900x24 >/dev/null 2>&1 &
display_pid=$!
sleep 1
DISPLAY=:93 XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH" \
  "$build/brivola" >"$work/brivola.log" 2>&1 &
brivola_pid=$!

snapshot() {
  local rss threads fds
  rss=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$brivola_pid/status")
  threads=$(awk '/^Threads:/ { print $2 }' "/proc/$brivola_pid/status")
  fds=$(ls "/proc/$brivola_pid/fd" | wc -l)
  echo "$1: resident ${rss} MiB, threads $threads, open files $fds"
}

sleep 60
snapshot "after 1 minute"
sleep $((minutes * 60 - 60))
snapshot "after $minutes minutes"
kill "$server_pid"
wait "$server_pid" || true
server_pid=
echo "polls answered: $(sed -n 's/^forecast requests: //p' "$work/server.log")"
echo "announcements: $(wc -l <"$work/announcements" 2>/dev/null || echo 0)"
echo "lines on standard output: $(grep -vc XDG_RUNTIME "$work/brivola.log" || true)"
