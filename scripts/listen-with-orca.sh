#!/usr/bin/env bash
# Lets us hear the program as a blind user does: on an Xvfb display of its own, with a session bus
# and the accessibility bus, it starts the Orca screen reader with preferences of its own, then
# runs brivola against the local fake service journey by journey, driving it with the keyboard
# through xdotool, and writes what Orca says in each journey to <output folder>/<journey>.txt,
# one utterance a line. Lines in square brackets are not speech: they mark the keys pressed and
# the waits, each followed by what Orca said after it. Orca runs with no speech server, so
# nothing is heard: its debug log (kept as orca-debug.log in the output folder) records every
# utterance as a "SPEECH OUTPUT" line, and the transcripts are taken from it.
# The journeys, each with the program and the fake service started anew:
#   start                 the program opens with no city stored
#   tab                   Milano searched from the search box, then Tab pressed 12 times
#   read-window-search    Orca's "speak entire window using flat review" (KP_Add twice quickly,
#   read-window-settings  the desktop layout), Milano shown, with the focus in the search box,
#                         then on the settings button
#   poll-and-failure      Milano polled every 5 s: a poll, then the fake service stopped and a
#                         poll that fails
#   failed-search         "Atlantide", which the fake service does not know, searched
#   dialog                Ctrl+comma, 8 Tabs through the settings dialog, Escape
# Usage: scripts/listen-with-orca.sh [build folder, default build-measure]
#                                    [output folder, default orca-transcripts in the build folder]
# Relative folders are taken from the repository's root.
set -euo pipefail
source "$(dirname "$0")/measure-common.sh"
run_under_xvfb "$@"
if [[ -z "${LISTEN_UNDER_SESSION_BUS:-}" ]]; then
  LISTEN_UNDER_SESSION_BUS=1 exec dbus-run-session -- "$(realpath "$0")" "$@"
fi
for tool in orca xdotool import /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
start_measurement "$@"
build="${1:-build-measure}"
out="${2:-$build/orca-transcripts}"
mkdir -p "$out"
# UTF-8 for Orca and the transcripts; Orca's own words (roles, states) stay in English.
export LC_ALL=C.UTF-8

launcher_pid="" orca_pid="" service_pid="" brivola_pid="" window=""
# Ends a process this script started, if it still runs, and waits for it: politely first, then
# for good after the given seconds.
stop_process() {
  local pid="$1" seconds="${2:-5}" tries
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || true
  for ((tries = 0; tries < seconds * 10; tries++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop_process "$brivola_pid"
  stop_process "$service_pid"
  stop_process "$orca_pid"
  stop_process "$launcher_pid"
  rm -rf "$MEASURE_HOME"
}
trap cleanup EXIT

# The accessibility bus, as in a desktop session (tests/support/with_accessibility_bus.sh).
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher_pid=$!
for ((tries = 0; ; tries++)); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
  ((tries < 50)) || { echo "the accessibility bus did not start" >&2; exit 1; }
  sleep 0.1
done

# Orca's preferences folder. orca-customizations.py is Orca's own hook, run as it loads its
# settings: it leaves Orca with no speech server (speech stays on, so every utterance still
# goes through speech.speak and is logged, say-all ones included, and no speech-dispatcher is
# started) and makes the debug log line-buffered, so each journey reads its lines as they come.
orca_log="$out/orca-debug.log"
mkdir -p "$MEASURE_HOME/orca"
cat >"$MEASURE_HOME/orca/orca-customizations.py" <<'PYTHON'
import orca.debug
import orca.settings

orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PYTHON
rm -f "$orca_log" # a log of an earlier run would pass for this Orca's
orca -u "$MEASURE_HOME/orca" --debug-file "$orca_log" >"$MEASURE_HOME/orca.out" 2>&1 &
orca_pid=$!
for ((tries = 0; ; tries++)); do
  grep -q "SPEECH OUTPUT:" "$orca_log" 2>/dev/null && break # "Screen reader on."
  if ! kill -0 "$orca_pid" 2>/dev/null || ((tries >= 300)); then
    echo "Orca did not start within 30 s. Its output:" >&2
    cat "$MEASURE_HOME/orca.out" >&2
    echo "(its debug log: $orca_log)" >&2
    exit 1
  fi
  sleep 0.1
done

log_size() {
  stat -c %s "$orca_log"
}

# Prints, one a line, the utterances in Orca's debug log from the first byte offset given up
# to the second (default: the end). A log line reads "12:34:56.789012 - SPEECH OUTPUT: 'text'"
# followed by the voice, if any; a text with line breaks goes on in lines indented by 18
# spaces, joined here with spaces.
utterances_between() {
  dd if="$orca_log" iflag=skip_bytes,count_bytes skip="$1" count="$((${2:-$(log_size)} - $1))" status=none | awk '
    function flush() {
      if (record != "") {
        sub(/^[0-9:.]+ - SPEECH OUTPUT: '\''/, "", record)
        sub(/'\'' ?(voice=[^{]*)?(\{.*\}|None)?$/, "", record)
        sub(/[ \t]+$/, "", record)
        if (record != "") print record
      }
      record = ""
    }
    /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - / {
      flush()
      if ($0 ~ / - SPEECH OUTPUT: '\''/) record = $0
      next
    }
    record != "" && /^                  / { record = record " " substr($0, 19); next }
    { flush() }
    END { flush() }'
}

# A journey's transcript: at each mark, what Orca said since the one before, then the mark.
transcript="" heard_up_to=0
begin_journey() {
  transcript="$out/$1.txt"
  : >"$transcript"
  heard_up_to=$(log_size)
}
collect() {
  local size
  size=$(log_size)
  utterances_between "$heard_up_to" "$size" >>"$transcript"
  heard_up_to=$size
}
mark() {
  collect
  echo "[$*]" >>"$transcript"
}

# Presses keys (xdotool names) with a mark, then waits the given seconds for Orca to speak.
press() {
  local seconds="$1" label="$2"
  shift 2
  mark "$label"
  xdotool key --delay 150 "$@"
  sleep "$seconds"
}

# Types a text with a mark, then lets Orca echo its last letter.
type_text() {
  mark "typed $1"
  xdotool type --delay 120 "$1"
  sleep 1
}

# Presses Tab (unmarked, before a journey) until Orca says something that matches the pattern,
# at most the given times.
tab_until() {
  local pattern="$1" most="$2" first from i
  first=$(log_size)
  for ((i = 0; i < most; i++)); do
    from=$(log_size)
    xdotool key Tab
    sleep 1
    utterances_between "$from" | grep -q -- "$pattern" && return 0
  done
  echo "after $most Tabs Orca had not said \"$pattern\"; it said:" >&2
  utterances_between "$first" >&2
  exit 1
}

# Starts the fake service and brivola with a configuration of its own (the stored city and
# poll interval given, if any), waits for the window, gives it the keyboard focus, as a window
# manager would, and lets Orca present it; with a city, waits for its reading too.
start_program() {
  local city="${1:-}" interval="${2:-30}" config tries
  config=$(mktemp -d "$MEASURE_HOME/config.XXXX")
  if [[ -n $city ]]; then
    mkdir "$config/Brivola"
    printf '[General]\nDefaultCity=%s\nInterfaceLanguage=italiano\nUpdateInterval=%s\nVoiceGender=femminile\n' \
      "$city" "$interval" >"$config/Brivola/Brivola.conf"
  fi
  "$FAKE_SERVICE" "$FAKE_SERVICE_PORT" >"$MEASURE_HOME/service.out" 2>&1 &
  service_pid=$!
  for ((tries = 0; ; tries++)); do
    grep -q "fake Open-Meteo on" "$MEASURE_HOME/service.out" && break
    if ! kill -0 "$service_pid" 2>/dev/null || ((tries >= 100)); then
      echo "the fake service did not start on port $FAKE_SERVICE_PORT:" >&2
      cat "$MEASURE_HOME/service.out" >&2
      exit 1
    fi
    sleep 0.1
  done
  XDG_CONFIG_HOME="$config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BRIVOLA" >"$MEASURE_HOME/brivola.out" 2>&1 &
  brivola_pid=$!
  if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brivola$' | head -n 1) || [[ -z $window ]]; then
    echo "the Brivola window did not appear within 20 s. The program's output:" >&2
    cat "$MEASURE_HOME/brivola.out" >&2
    exit 1
  fi
  xdotool windowfocus --sync "$window"
  sleep 3
  [[ -z $city ]] || sleep 5 # the search and its reading
}

stop_program() {
  stop_process "$brivola_pid"
  stop_process "$service_pid"
  brivola_pid="" service_pid=""
  sleep 1 # Orca lets the application go
}

# Ends a journey: the last of what Orca said, a picture of the window beside the transcript
# (to see what was shown while that was said), and the program stopped. Given "reading", the
# journey searched a place that the fake service knows: it fails unless the service answered a
# forecast request, since a journey whose search failed would only have Orca read an error.
end_journey() {
  local requests
  collect
  if ! kill -0 "$orca_pid" 2>/dev/null; then
    echo "Orca stopped during the journey ${transcript##*/}; its debug log: $orca_log" >&2
    exit 1
  fi
  import -window "$window" "${transcript%.txt}.png"
  stop_program
  if [[ ${1:-} == reading ]]; then
    requests=$(sed -n 's/^forecast requests: //p' "$MEASURE_HOME/service.out")
    if ((${requests:-0} < 1)); then
      echo "the search of the journey ${transcript##*/} found no reading; the window: ${transcript%.txt}.png" >&2
      exit 1
    fi
  fi
}

# start: from the launch until things settle.
begin_journey start
mark "program started with no city stored, its window given the focus"
start_program
sleep 4
end_journey
if ! grep -qv '^\[' "$out/start.txt"; then
  echo "Orca said nothing of the window: does the program reach the accessibility bus? See $orca_log" >&2
  exit 1
fi

# tab: Milano searched, then Tab after Tab.
start_program
begin_journey tab
type_text Milano
press 5 "Enter, the search and its reading" Return
for ((i = 1; i <= 12; i++)); do
  press 1.5 "Tab $i" Tab
done
end_journey reading

# read-window-search and read-window-settings: Milano shown, the whole window read in flat
# review (KP_Add pressed twice quickly; Orca takes the first press as "say all" of the focused
# object, the second as "speak entire window using flat review").
start_program Milano
tab_until "^Cerca un" 15
begin_journey read-window-search
press 8 "KP_Add twice: read the window" KP_Add KP_Add
end_journey reading

start_program Milano
tab_until "IMPOSTAZIONI" 15
begin_journey read-window-settings
press 8 "KP_Add twice: read the window" KP_Add KP_Add
end_journey reading

# poll-and-failure: Milano polled every 5 s, the focus in the search box.
start_program Milano 5
tab_until "^Cerca un" 15
begin_journey poll-and-failure
mark "waiting 7 s for a poll"
sleep 7
stop_process "$service_pid"
service_pid=""
mark "fake service stopped after $(sed -n 's/^forecast requests: //p' "$MEASURE_HOME/service.out") forecast requests, waiting 8 s for a poll that fails"
sleep 8
end_journey reading

# failed-search: a city the fake service does not know.
start_program
begin_journey failed-search
type_text Atlantide
press 6 "Enter, the search" Return
end_journey

# dialog: the settings dialog, through all its controls and closed.
start_program
begin_journey dialog
press 2 "Ctrl+comma" ctrl+comma
for ((i = 1; i <= 8; i++)); do
  press 1.5 "Tab $i" Tab
done
press 1 "Escape" Escape
# Without a window manager the closed dialog leaves no window with the focus: it goes back to
# the main window as a window manager would give it.
if [[ $(xdotool getwindowfocus 2>/dev/null) != "$window" ]]; then
  mark "the focus given back to the main window"
  xdotool windowfocus --sync "$window"
  sleep 2
fi
end_journey

# The summary: each journey's count of utterances and the first few different ones, leaving
# out Orca's echo of the keys pressed.
echo "what Orca said, in $out:"
for journey in start tab read-window-search read-window-settings poll-and-failure failed-search dialog; do
  file="$out/$journey.txt"
  printf '  %-22s %3d utterances\n' "$journey" "$(grep -vc '^\[' "$file" || true)"
  awk '/^\[/ || length == 1 || /^(left shift|left control|tab|return|escape|plus)$/ || seen[$0]++ { next }
       ++shown > 5 { exit }
       length > 100 { $0 = substr($0, 1, 97) "..." }
       { print "      " $0 }' "$file"
done
