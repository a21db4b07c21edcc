#!/usr/bin/env bash
# Times the README's test command as a new machine meets it: a fresh clone beside this one (so
# that ../shared is found), a new empty HOME (no Windows SDK, no espeak-ng or sound-client files),
# an empty compiler cache, on two cores (taskset -c 0,1). Prints each stage's line and the whole.
# Usage: scripts/measure-test-command.sh   (as root; about half an hour)
set -euo pipefail
cd "$(dirname "$0")/.."
clone=$(realpath -m "../brivola-measure-$$")
home=$(mktemp -d)
cache=$(mktemp -d)
trap 'rm -rf "$clone" "$home" "$cache"' EXIT
git clone -q . "$clone"
started=$SECONDS
status=0
(cd "$clone" && HOME="$home" CCACHE_DIR="$cache" CI=true taskset -c 0,1 bash .ci/run) >"$home/run.log" 2>&1 || status=$?
grep '^test: ' "$home/run.log" || true
echo "the test command: $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s on two cores, exit $status"
[[ $status == 0 ]] || tail -n 40 "$home/run.log"
exit "$status"
