#!/usr/bin/env bash
# Makes the README's picture of the window, docs/screenshot.png: on an Xvfb display, the
# program searches Milano at start against the local fake service, polls it 30 s later, and is
# photographed once the second reading, its icons and its changes are shown (about 40 s).
# Usage: scripts/make-screenshot.sh [build folder, default build-measure]
# A relative build folder is taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
start_measurement "$@"

mkdir -p "$XDG_CONFIG_HOME/Brivola" docs
printf '[General]\nDefaultCity=Milano\nInterfaceLanguage=italiano\nUpdateInterval=30\nVoiceGender=femminile\n' \
  >"$XDG_CONFIG_HOME/Brivola/Brivola.conf"
"$FAKE_SERVICE" "$FAKE_SERVICE_PORT" >/dev/null &
service_pid=$!
sleep 0.5
"$BRIVOLA" >/dev/null &
brivola_pid=$!
trap 'kill "$brivola_pid" "$service_pid" 2>/dev/null; rm -rf "$MEASURE_HOME"' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brivola$' | head -n 1)
sleep 35 # the search, the first poll and the icons
import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png ($(identify -format '%wx%h' docs/screenshot.png))"
