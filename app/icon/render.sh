#!/bin/sh
# Renders pyrolune.svg into the icon files that are checked in beside it, so
# that building Pyrolune needs no SVG renderer. Run it again after editing the
# SVG. Needs rsvg-convert (Debian's librsvg2-bin), pngquant and ImageMagick's
# convert (imagemagick): Debian's ImageMagick 6 draws SVG with its own renderer,
# which gets gradients wrong, so librsvg draws and ImageMagick only packs the ICO.
set -eu
cd "$(dirname "$0")"

for size in 16 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width="$size" --height="$size" --output="hicolor/${size}x${size}/apps/pyrolune.png" pyrolune.svg
done

# The web page's icons, the sizes a browser installs an app with. A browser
# fetches one as the page starts, so they are cut to a palette (pngquant,
# Debian's package of that name): 31 KB become 5 KB, no difference to see.
for size in 192 512; do
  rsvg-convert --width="$size" --height="$size" --output="pyrolune-$size.png" pyrolune.svg
  pngquant --quality=80-95 --speed 1 --force --output "pyrolune-$size.png" "pyrolune-$size.png"
done

# The Windows icon group "MAINICON" holds exactly one image, 120 x 120 at
# 32 bits per pixel, stored as a BMP rather than PNG inside the ICO.
rsvg-convert --width=120 --height=120 --output=pyrolune-120.png pyrolune.svg
convert pyrolune-120.png -define icon:format=bmp pyrolune.ico
