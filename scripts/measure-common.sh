# Shared by measure-startup.sh and measure-memory.sh; sourced, not run.

# Runs the calling script again under its own Xvfb display, unless it already runs under one.
run_under_xvfb() {
  if [[ -z "${MEASURE_UNDER_XVFB:-}" ]]; then
    MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" "$(realpath "$0")" "$@"
  fi
}

# Builds brivola and the bare-window baseline in the given folder (relative to the repository's
# root, a Release build when the folder is new) and sets BRIVOLA and BARE_WINDOW to their paths.
build_measured_programs() {
  local build="$1" build_type
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIVOLA_BUILD_TESTS=OFF
  fi
  cmake -S . -B "$build" -DBRIVOLA_BUILD_TOOLS=ON >/dev/null
  cmake --build "$build" --target brivola bare_window
  build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
  [[ $build_type == Release ]] || echo "warning: $build is a $build_type build; the budgets are for Release" >&2
  BRIVOLA="$build/brivola"
  BARE_WINDOW="$build/tools/bench/bare_window"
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
