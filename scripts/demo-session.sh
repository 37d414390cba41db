#!/usr/bin/env bash
# Drives a real designer session under Xvfb with xdotool and takes a screenshot:
#   xvfb-run -a -s "-screen 0 1024x768x24" scripts/demo-session.sh docs/session.png
# The pictures are made with ImageMagick in a temporary folder.
set -eu
cd "$(dirname "$0")/.."
pics=$(mktemp -d)
convert -size 240x320 gradient:"#3a6ea5"-"#a8d8f0" "$pics/bg.png"
convert -size 48x48 xc:none -fill "#e04040" -draw "circle 24,24 24,4" -fill white \
  -draw "circle 18,18 18,12" "$pics/hero.png"
convert -size 120x32 xc:"#40a040" "$pics/start.png"
./build/app/midp-designer &
APP=$!
sleep 2
import_pic() {
  xdotool mousemove 665 676 click 1
  sleep 1
  xdotool type --delay 20 "$1"
  xdotool key Return
  sleep 1
}
drag() { # from to
  xdotool mousemove $1 $2 mousedown 1; sleep 0.2
  xdotool mousemove $(( ($1+$3)/2 )) $2; sleep 0.2
  xdotool mousemove $3 $2; sleep 0.2
  xdotool mousemove $3 $4; sleep 0.2
  xdotool mouseup 1; sleep 0.3
}
# Phone screen 240x320 via the confirm button
xdotool mousemove 330 628 click 1; sleep 0.5
import_pic $pics/bg.png
import_pic $pics/hero.png
drag 30 30 120 200
import_pic $pics/start.png
drag 30 20 80 100
# generate outputs
xdotool mousemove 330 660 click 1; sleep 0.3
xdotool mousemove 918 20 click 1; sleep 0.5
import -window root "${1:-session.png}"
kill $APP
rm -rf "$pics"
