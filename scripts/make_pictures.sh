#!/usr/bin/env bash
# Makes docs/pictures afresh from the program. Run `make test` first, which builds it.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$PWD/build/release/guide_pictures
pictures=$PWD/docs/pictures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$pictures"
cd "$scratch"

"$program"
convert main_window.ppm -strip "$pictures/main_window.png"
tgatoppm ray_traced.tga | convert - -resize 50% -strip "$pictures/ray_traced.png"
for shot in toolbox_*.ppm; do
    convert "$shot" -crop 74x319+4+199 +repage -strip "$pictures/${shot%.ppm}.png"
done
