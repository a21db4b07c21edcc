#!/bin/sh
# Runs a test program as in a desktop session where a screen reader listens: on an X display of
# its own (Xvfb), with a session bus, the accessibility bus started on it, and Qt told to talk to
# that bus. Usage: with_accessibility_bus.sh <program> [arguments...]
set -eu
exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
          string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 50 ]; then echo "the accessibility bus did not start" >&2; exit 1; fi
    sleep 0.1
  done
  status=0
  BRIVOLA_TEST_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
  kill "$launcher" 2>/dev/null || true
  exit "$status"' with_accessibility_bus "$@"
