#!/usr/bin/env bash
# Installs what Brivola needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIVOLA_BUILD_TESTS=OFF -DBRIVOLA_BUILD_TOOLS=OFF
cmake --build build
exec ./build/brivola
