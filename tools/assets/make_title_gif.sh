#!/usr/bin/env bash
# Draws the title picture data/data/title.gif of a fresh start (the game embeds
# the result from src/core/game/assets/): the program's name typed on three
# key caps over a pale morning sky, light enough for the title window's black
# labels, with a panel below for its buttons. Needs ImageMagick and the fonts:
#   apt-get install imagemagick fonts-dejavu-core fonts-ipafont-gothic
set -euo pipefail
out=${1:-$(cd "$(dirname "$0")/../.." && pwd)/src/core/game/assets/title.gif}
latin=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
japanese=/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf

width=665 height=513   # 9975 x 7695 twips
cap=96 gap=24 capTop=64
left=$(( (width - 3 * cap - 2 * gap) / 2 ))

draw_caps=()
letters=(N 7 V)
for i in 0 1 2; do
  x=$(( left + i * (cap + gap) ))
  draw_caps+=(-fill '#1e3f7a50' -draw "roundrectangle $x,$((capTop + 8)) $((x + cap)),$((capTop + cap + 8)) 14,14")
  draw_caps+=(-fill '#1e3f7a' -draw "roundrectangle $x,$capTop $((x + cap)),$((capTop + cap)) 14,14")
  draw_caps+=(-fill '#f4f1e8' -font "$latin" -pointsize 64 -annotate "+$((x + 27))+$((capTop + 72))" "${letters[$i]}")
done

convert -size ${width}x${height} gradient:'#eef4fb-#b8cce6' \
  "${draw_caps[@]}" \
  -fill '#1e3f7a' -font "$japanese" -pointsize 30 -gravity north -annotate +0+186 'タイピング練習' \
  -fill '#4a6a9e' -font "$latin" -pointsize 13 -annotate +0+228 'Japanese typing practice' \
  -gravity northwest \
  -fill '#1e3f7a14' -draw "rectangle 8,262 $((width - 8)),452" \
  -stroke '#1e3f7a60' -draw "line 8,262 $((width - 8)),262" -stroke none \
  -dither FloydSteinberg -colors 200 "$out"
echo "$out"
