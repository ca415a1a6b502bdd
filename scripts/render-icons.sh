#!/usr/bin/env bash
# Renders the PNG sizes of the program's icon from its SVG (rsvg-convert, Debian's librsvg2-bin).
# The renders are committed; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../data/icons"
for size in 48 128 256; do
    rsvg-convert -w "$size" -h "$size" org.example.Tarvelo.svg -o "org.example.Tarvelo-$size.png"
done
