#!/usr/bin/env bash
# Starts the real designer under Xvfb, finds its window, takes a screenshot and checks the
# window's size and the red frame of the phone screen on its pixels, then closes the program.
# Exits 77 (skipped) with the reason when the X tools are missing.
set -u
app=$1
for tool in Xvfb xvfb-run xdotool xwininfo import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export APP=$app WORK=$work
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$APP" >"$WORK/app.log" 2>&1 &
  pid=$!
  window=
  # A sanitized build on a loaded machine can take many seconds to show its window.
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name "1024\*768" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "FAIL: no designer window appeared"; cat "$WORK/app.log"; kill $pid; exit 1
  fi
  xwininfo -id "$window" >"$WORK/window.txt"
  x=$(sed -n "s/^ *Absolute upper-left X: *//p" "$WORK/window.txt")
  y=$(sed -n "s/^ *Absolute upper-left Y: *//p" "$WORK/window.txt")
  # The first frame may take a while on a loaded machine: wait until the frame is drawn.
  for _ in $(seq 60); do
    import -window root "$WORK/shot.png"
    [ "$(convert "$WORK/shot.png" -format "%[fx:int(255*p{$((x + 798)),$((y + 300))}.r)]" info:)" = 255 ] && break
    sleep 0.25
  done
  kill $pid
  wait $pid 2>/dev/null
  exit 0
' || exit 1

value() { sed -n "s/^ *$1: *//p" "$work/window.txt" | head -n 1; }
x=$(value "Absolute upper-left X")
top=$(value "Absolute upper-left Y")
width=$(value "Width")
height=$(value "Height")
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }

# The content starts below the menu bar: at the frame's first red row.
y=
for ((row = top; row < top + 80; row++)); do
  if [ "$(pixel $((x + 400)) $row)" = 255,0,0 ]; then y=$row; break; fi
done
[ -n "$y" ] || { echo "FAIL: no frame below the menu bar"; exit 1; }
echo "ok: content at $((y - top)) pixels below the window's top, under the menu bar"

status=0
check() { # what expected actual
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAIL: $1: expected $2, got $3"; status=1; fi
}
check "window size" "978x696" "${width}x${height}"
# The phone screen is 800x600 at the window's client origin; its frame is 3 pixels of red
# centred on the outline, so two of them lie inside on every side.
check "left edge of the frame" "255,0,0" "$(pixel $((x + 1)) $((y + 300)))"
check "right edge of the frame" "255,0,0" "$(pixel $((x + 798)) $((y + 300)))"
check "bottom edge of the frame" "255,0,0" "$(pixel $((x + 400)) $((y + 599)))"
check "white inside the frame" "255,255,255" "$(pixel $((x + 400)) $((y + 300)))"
check "window face outside the frame" "no" "$([ "$(pixel $((x + 400)) $((y + 602)))" = 255,0,0 ] && echo yes || echo no)"
exit $status
