#!/usr/bin/env bash
# Installs the build into a temporary staging folder and checks the tree, the desktop entry, the AppStream
# metadata and the installed executable's --version and --help.
# Usage: check-install.sh <build-dir> <expected-file-list>
set -euo pipefail
build="$1"
expected="$2"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

diff -u "$expected" <(cd "$stage" && find . -type f -o -type l | sed 's|^\./|/|' | sort)

desktop-file-validate "$stage/usr/share/applications/org.example.Tarvelo.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.example.Tarvelo.metainfo.xml"

grep -qx 'Name\[ru\]=Tarvelo' "$stage/usr/share/applications/org.example.Tarvelo.desktop"
grep -q '<p xml:lang="ru">' "$stage/usr/share/metainfo/org.example.Tarvelo.metainfo.xml"
grep -qx 'Exec=Tarvelo' "$stage/usr/share/applications/org.example.Tarvelo.desktop"
grep -qx 'Icon=org.example.Tarvelo' "$stage/usr/share/applications/org.example.Tarvelo.desktop"
for size in 48 128 256; do
    file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Tarvelo.png" | grep -q "PNG image data, $size x $size,"
done
cmp "$stage/usr/share/tarvelo/Tarvelo.ini" "$(dirname "$0")/../../examples/Tarvelo.ini"

version="$(grep -m1 '^CMAKE_PROJECT_VERSION:' "$build/CMakeCache.txt" | cut -d= -f2)"
[ "$("$stage/usr/bin/Tarvelo" --version)" = "Tarvelo $version" ]
"$stage/usr/bin/Tarvelo" --help | grep -q -- '--version'
echo "install tree OK"
