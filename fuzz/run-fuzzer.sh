#!/usr/bin/env bash
# Builds the settings-file fuzzer with clang in build-fuzz/ and runs it, by default for 10 minutes:
#   fuzz/run-fuzzer.sh [seconds]
# New inputs collect in build-fuzz/corpus; a failing input is written to build-fuzz/ as crash-<hash>, to be
# added to fuzz/regressions/ (via fuzz/make_regressions.py) once its cause is fixed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTARVELO_FUZZ=ON -DBUILD_TESTING=OFF -DTARVELO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_inifile -j2
mkdir -p "$build/corpus"
exec "$build/fuzz/fuzz_inifile" -max_len=4096 -timeout=10 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/" "$build/corpus" "$root/tests/data/ini" "$root/tests/data/catalogue" \
    "$root/fuzz/regressions"
