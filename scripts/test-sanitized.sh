#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in their own build folder and runs
# them. Any finding fails its test. Usage: scripts/test-sanitized.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-sanitize}"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELO_SANITIZE=ON \
    -DTARVELO_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

# Chromium inside Qt WebEngine frees objects through a base class of another size, which ASan's
# new/delete size check reports although the allocator is content; that check is off. Leaks are
# checked, less those inside Qt, Chromium and system libraries listed in the suppressions file.
export ASAN_OPTIONS="new_delete_type_mismatch=0:detect_leaks=1:abort_on_error=0:strict_string_checks=0"
export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
# A UBSan finding ends the test with an error instead of scrolling past in the output.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure
