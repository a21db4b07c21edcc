# Shared by the measurement scripts and soak.sh; sourced, not run.

# Runs the calling script again under its own Xvfb display, unless it already runs under one.
run_under_xvfb() {
  if [[ -z "${MEASURE_UNDER_XVFB:-}" ]]; then
    MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" "$(realpath "$0")" "$@"
  fi
}

# The port on 127.0.0.1 where the measured programs find the local fake Open-Meteo service;
# another port (FAKE_SERVICE_PORT, with a build folder of its own) lets two measurements run at once.
FAKE_SERVICE_PORT="${FAKE_SERVICE_PORT:-8445}"

# Starts the fake service on FAKE_SERVICE_PORT in the background and sets FAKE_SERVICE_PID, once
# no other program listens there: the service would share the port with it (it binds with
# SO_REUSEPORT), and the kernel would hand some of the measured programs' connections to the
# other one, another measurement's service whose certificate they do not trust.
start_fake_service() {
  local waited=0
  while (exec 3<>"/dev/tcp/127.0.0.1/$FAKE_SERVICE_PORT") 2>/dev/null; do
    ((waited++)) || echo "waiting for port $FAKE_SERVICE_PORT, where another program listens..." >&2
    if ((waited > 600)); then
      echo "port $FAKE_SERVICE_PORT stayed in use for 10 minutes" >&2
      exit 1
    fi
    sleep 1
  done
  "$FAKE_SERVICE" "$FAKE_SERVICE_PORT" >/dev/null &
  FAKE_SERVICE_PID=$!
  sleep 0.5 # the service listens before the first request
}

# Configures a build folder (relative to the repository's root) whose program talks to the local
# fake service on the given port and trusts its test CA: a Release build when the folder is new.
configure_for_fake_service() {
  local build="$1" port="$2"
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake -S . -B "$build" -DBRIVOLA_BUILD_TESTS=ON \
    -DBRIVOLA_GEOCODING_BASE="https://127.0.0.1:$port" -DBRIVOLA_FORECAST_BASE="https://127.0.0.1:$port" \
    -DBRIVOLA_EXTRA_CA_FILE="$(realpath -m "$build")/tests/support/tls/ca.crt" >/dev/null
}

# Builds brivola (for the fake service), the fake service, the floors it is measured against and
# the tools that measure (tools/bench) in the given folder, and sets BRIVOLA, FAKE_SERVICE,
# LABEL_WINDOW, POLLING_WINDOW, TICKING_WINDOW, FIRST_FRAME_TEXTS, TEXT_WINDOW and
# TIME_TO_FIRST_FRAME to their paths.
build_measured_programs() {
  local build="$1" build_type
  configure_for_fake_service "$build" "$FAKE_SERVICE_PORT"
  cmake -S . -B "$build" -DBRIVOLA_BUILD_TOOLS=ON >/dev/null
  cmake --build "$build" --target brivola label_window polling_window ticking_window first_frame_texts text_window \
    time_to_first_frame fake_open_meteo_server
  build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
  [[ $build_type == Release ]] || echo "warning: $build is a $build_type build; the budgets are for Release" >&2
  BRIVOLA="$build/brivola"
  FAKE_SERVICE="$build/tests/support/fake_open_meteo_server"
  LABEL_WINDOW="$build/tools/bench/label_window"
  POLLING_WINDOW="$build/tools/bench/polling_window"
  TICKING_WINDOW="$build/ticking_window"
  FIRST_FRAME_TEXTS="$build/first_frame_texts"
  TEXT_WINDOW="$build/text_window"
  TIME_TO_FIRST_FRAME="$build/tools/bench/time_to_first_frame"
}

# Gives the programs started from here an empty configuration folder, so no stored default city
# starts a search, and the X display even where the caller has asked for another platform.
use_empty_configuration() {
  MEASURE_HOME=$(mktemp -d)
  trap 'rm -rf "$MEASURE_HOME"' EXIT
  mkdir -m 700 "$MEASURE_HOME/config" "$MEASURE_HOME/runtime"
  export XDG_CONFIG_HOME="$MEASURE_HOME/config" XDG_RUNTIME_DIR="$MEASURE_HOME/runtime"
  unset QT_QPA_PLATFORM
}

# Numbers read and printed by the measurements use a decimal point whatever the user's locale.
export LC_ALL=C

# Prints the median of the numbers given as arguments (the mean of the middle two for an even count).
median() {
  printf '%s\n' "$@" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# The start of every measurement on Xvfb: runs the calling script again under its own display,
# gives it an empty configuration, moves to the repository's root and builds the measured
# programs in the build folder given as the script's first argument (default build-measure).
start_measurement() {
  run_under_xvfb "$@"
  use_empty_configuration
  cd "$(dirname "$0")/.."
  build_measured_programs "${1:-build-measure}"
}
