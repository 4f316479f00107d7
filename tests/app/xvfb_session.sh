# Sourced by the scripts that run the reader in a real X server: a
# temporary folder ($tmp), an Xvfb of 1280 × 800 on a free display (set in
# DISPLAY), and, on exit, the reader ($app, when set) ended and waited for,
# the server ended and the folder removed.
tmp=$(mktemp -d)
app=
xvfb=
# A reader that has already ended must not keep the X server alive. Ended
# by SIGTERM it still writes its settings: wait for it before removing them.
cleanup() {
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/display")"
