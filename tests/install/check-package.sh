#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder (cpack installs into its own
# staging area; nothing is compiled again) and checks its file list and control fields.
# Usage: check-package.sh <build-dir> <expected-file-list>
set -euo pipefail
build="$1"
expected="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

version="$(grep -m1 '^CMAKE_PROJECT_VERSION:' "$build/CMakeCache.txt" | cut -d= -f2)"
arch="$(dpkg --print-architecture)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb="$out/tarvelo_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no $deb"; ls "$out"; exit 1; }

# Files only: the folders the package makes are not worth pinning.
diff -u "$expected" <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort)

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvelo ]
[ "$(field Version)" = "$version" ]
[ "$(field Architecture)" = "$arch" ]
[ "$(field Section)" = web ]
[ -n "$(field Maintainer)" ]
[ -n "$(field Description)" ]
[ -n "$(field Homepage)" ]
depends="$(field Depends)"
names="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')"
# Computed from the binary's libraries, plus the windowing plugins that Qt loads at run time.
for package in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6webenginecore6 libqt6webenginewidgets6 \
    qt6-qpa-plugins; do
    grep -qxF "$package" <<<"$names" || { echo "Depends lacks $package: $depends"; exit 1; }
done
# A stripped binary: the package carries no debugging information.
dpkg-deb -x "$deb" "$out/root"
binary="$(find "$out/root" -path '*/bin/Tarvelo' -type f | head -n 1)"
[ -n "$binary" ] || { echo "no bin/Tarvelo in the package"; exit 1; }
file "$binary" | grep -q ', stripped'
echo "package $(basename "$deb") OK: $depends"
