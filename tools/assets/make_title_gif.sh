#!/usr/bin/env bash
# Draws the title picture data/data/title.gif of a fresh start (the game embeds
# the result from src/core/common/assets/). Needs ImageMagick and the IPA fonts:
#   apt-get install imagemagick fonts-ipafont-gothic
# The picture fills the title window (665 x 513 pixels); the mode buttons cover
# its lower half, so the drawing keeps to the upper part.
set -euo pipefail
out=${1:-$(cd "$(dirname "$0")/../.." && pwd)/src/core/common/assets/title.gif}
gothic=$(fc-match -f '%{file}' 'IPAGothic')
pgothic=$(fc-match -f '%{file}' 'IPAPGothic')

keys=()
# A row of key caps across the middle, the home row of a keyboard.
x=92
for letter in A S D F G H J K L; do
  keys+=(-fill '#26415e' -stroke '#7fb2e5' -strokewidth 2 -draw "roundrectangle $x,205 $((x + 44)),249 7,7")
  keys+=(-stroke none -fill '#cfe4ff' -font "$pgothic" -pointsize 22 -annotate "+$((x + 15))+236" "$letter")
  x=$((x + 54))
done

convert -size 665x513 gradient:'#0b1a33'-'#1f4f7a' \
  -fill '#f4d35e' -draw 'circle 560,80 560,118' \
  -fill '#0e213d' -draw 'circle 575,72 575,106' \
  -font "$gothic" -pointsize 112 -fill '#ffffff' -stroke '#7fb2e5' -strokewidth 2 -annotate +60+150 'N7V' \
  -stroke none -font "$pgothic" -pointsize 30 -fill '#cfe4ff' -annotate +330+110 'タイピング練習' \
  -pointsize 18 -fill '#9cc3ea' -annotate +332+140 'Japanese typing practice' \
  "${keys[@]}" \
  -fill '#7fb2e5' -draw 'line 60,170 605,170' \
  +dither -colors 64 "$out"
echo "wrote $out"
