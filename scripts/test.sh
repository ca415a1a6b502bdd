#!/usr/bin/env bash
# Builds Tarvelo and runs every test. Usage: scripts/test.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"

"$root/scripts/install-deps.sh"
# Switched on explicitly: a build folder that run.sh configured has them off in its cache.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTARVELO_BUILD_BENCH=ON
cmake --build "$build" -j "$(nproc)"
# The tests run on Qt's offscreen platform and need no display.
ctest --test-dir "$build" --output-on-failure
