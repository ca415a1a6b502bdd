#!/usr/bin/env bash
# Installs from Debian's packages whatever building, running and testing Tarvelo needs and is missing.
# Does nothing when everything is there. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev qt6-qpa-plugins qt6-translations-l10n
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libgl-dev libglx-dev libqt6opengl6-dev
    libboost-stacktrace-dev
    libinih-dev
    clang libclang-rt-dev
    xvfb xauth fonts-dejavu-core
    desktop-file-utils appstream file dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
