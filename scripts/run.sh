#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmarks) and starts it. Usage: scripts/run.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTARVELO_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target Tarvelo

exe="$build/app/Tarvelo"
# On a fresh machine, start from the sample and its demo directory page, beside the executable. A settings
# file already in the configuration folder is left to be found, since one beside the executable would win.
config_ini="${XDG_CONFIG_HOME:-$HOME/.config}/Tarvelo/Tarvelo.ini"
if [ ! -e "$(dirname "$exe")/Tarvelo.ini" ] && [ ! -e "$config_ini" ]; then
    cp "$root/examples/Tarvelo.ini" "$(dirname "$exe")/Tarvelo.ini"
    cp -r "$root/examples/demo" "$(dirname "$exe")/"
    echo "Copied the sample settings file and its demo page to $(dirname "$exe")"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Tarvelo is a desktop program and needs one." >&2
    echo "Start it from a desktop session, or under a virtual display: xvfb-run -a scripts/run.sh" >&2
    exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
    # Chromium refuses to run as root with its sandbox; switch it off for this run only.
    echo "Running as root: the embedded browser's sandbox is switched off for this run."
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$exe" "$@"
