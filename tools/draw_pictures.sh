#!/usr/bin/env bash
# Draws the installer's welcome picture (129 x 241 pixels) and the program
# icon (64 x 64) with ImageMagick. The PNGs are kept in the tree; run this
# again only to change the drawings.
set -euo pipefail
cd "$(dirname "$0")/.."
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# The welcome picture: a night-blue sky fading to teal, four numbered balls
# falling in a curve as from a drawing machine, and a few sparks.
convert -size 129x241 gradient:'#0b1e5b'-'#1d8a99' \
  -fill '#ffffff30' -draw 'circle 64,120 64,20' \
  -stroke '#ffffff' -strokewidth 2 \
  -fill '#e8362e' -draw 'circle 40,52 40,30' \
  -fill '#f4b400' -draw 'circle 86,98 86,78' \
  -fill '#2e9e44' -draw 'circle 46,146 46,126' \
  -fill '#2f6fd6' -draw 'circle 84,192 84,172' \
  -stroke none -fill '#ffffff' -font "$font" -pointsize 26 \
  -draw "text 31,62 '3'" -draw "text 77,108 '2'" -draw "text 37,156 '7'" -draw "text 75,202 '5'" \
  -fill '#fff6b0' -draw 'polygon 104,30 107,38 115,41 107,44 104,52 101,44 93,41 101,38' \
  -draw 'polygon 18,214 20,219 25,221 20,223 18,228 16,223 11,221 16,219' \
  -draw 'circle 112,150 113,151' -draw 'circle 14,96 15,97' -draw 'circle 60,228 61,229' \
  -strip -depth 8 setup/welcome.png

# The program icon: a blue rounded tile with a white ball carrying "32".
convert -size 64x64 xc:none \
  -fill '#1b3f99' -stroke '#0b1e5b' -strokewidth 2 -draw 'roundrectangle 2,2 61,61 12,12' \
  -stroke none -fill '#ffffff' -draw 'circle 32,32 32,9' \
  -fill '#e8362e' -draw 'circle 32,32 32,13' \
  -fill '#ffffff' -font "$font" -pointsize 22 -gravity center -draw "text 0,1 '32'" \
  -strip -depth 8 setup/icon/pelbrook32.png
