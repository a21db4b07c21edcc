#!/usr/bin/env bash
# Runs a Windows program under Wine for CMake and ctest (their emulator for cross-built
# programs), passing on its output and exit code. The output goes through a file: Wine's own
# service processes, which a program may start and which outlive it, then never hold the
# caller's output pipe open, which would make the caller wait for them.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
/usr/lib/wine/wine64 "$@" >"$output" 2>&1 </dev/null
status=$?
cat "$output"
exit $status
