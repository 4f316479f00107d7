#!/usr/bin/env bash
# Starts the reader on the compiled data in a real X server (Xvfb), chooses
# the Qur'an on the intro screen with the mouse as a person would, waits for
# the first pages and takes a screenshot: the pages' area must hold ink. It
# prints the reader's own figures of its start (from the process's start to
# the first pages painted, step by step, the intro's wait left out). Then
# it ends the reader with SIGTERM, which must leave none of its temporary font
# files behind.
#   first_page_under_xvfb.sh QINDAR DATA_DIR [SCREENSHOT.png]
set -euo pipefail
qindar=$1
data=$2
shot=${3:-}
# shellcheck source=xvfb_session.sh
. "$(dirname "$0")/xvfb_session.sh"
[ -n "$shot" ] || shot=$tmp/first-page.png
# A settings store, desktop and temporary folder of its own.
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DESKTOP_DIR=$tmp/Desktop TMPDIR=$tmp/temp
mkdir -p "$tmp/Desktop" "$TMPDIR"

(cd "$data" && QINDAR_STARTUP_TIMES=1 exec "$qindar") >"$tmp/qindar.log" 2>&1 &
app=$!
# The intro covers the screen with its 800 × 600 picture at the centre; the
# Qur'an's choice is at (590, 215)-(800, 250) of the picture. A slow start
# (a sanitizer build) may still show the splash when the choice is first
# clicked: look again every two seconds, and click the choice again while the
# screen shows no page.
#
# The facing pages lie in the middle of the screen: mostly the light page
# colour (not a dark screen with a message on it), and their text is ink, far
# darker than the page colour.
for _ in $(seq 100); do xdotool search --onlyvisible --class qindar >/dev/null 2>&1 && break; sleep 0.2; done
darkest=1
mean=0
for _ in $(seq 30); do
  sleep 2
  if ! kill -0 "$app" 2>/dev/null; then
    echo "the reader ended:"; cat "$tmp/qindar.log"; exit 1
  fi
  import -window root "$shot"
  read -r darkest mean < <(convert "$shot" -crop 900x600+150+100 -colorspace Gray -format '%[fx:minima] %[fx:mean]\n' info:)
  awk -v m="$mean" -v d="$darkest" 'BEGIN { exit !(m > 0.6 && d < 0.3) }' && break
  awk -v m="$mean" 'BEGIN { exit !(m <= 0.6) }' && xdotool mousemove $((1280 / 2 - 400 + 690)) $((800 / 2 - 300 + 232)) click 1
done
echo "page area: darkest pixel $darkest, mean $mean"
awk -v m="$mean" 'BEGIN { exit !(m > 0.6) }' || { echo "the page area is not a page"; cat "$tmp/qindar.log"; exit 1; }
awk -v d="$darkest" 'BEGIN { exit !(d < 0.3) }' || { echo "the page area is blank"; cat "$tmp/qindar.log"; exit 1; }
grep -m1 '^start-up:' "$tmp/qindar.log" || { echo "the reader told no start-up figures"; cat "$tmp/qindar.log"; exit 1; }

# Ended from its main window by SIGTERM, it removes its fonts' files.
ls "$TMPDIR" | grep -q '^TMA' || { echo "the reader's fonts have no files"; exit 1; }
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 143 ] || { echo "SIGTERM: exit status $status, not 143"; cat "$tmp/qindar.log"; exit 1; }
! ls "$TMPDIR" | grep '^TMA' || { echo "SIGTERM left font files"; exit 1; }
