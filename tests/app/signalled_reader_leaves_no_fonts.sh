#!/usr/bin/env bash
# Starts the reader offscreen on the compiled data with a temporary folder of
# its own, waits until it has installed its fonts, ends it with a signal and
# checks that it ended cleanly: exit status 128 + the signal, and none of its
# temporary font files left. The start must also have swept the files that
# an ended process left there, and kept those of a live one. Last, on a copy
# of the data whose font pack holds a damaged page font, the reader must
# stop at its start-up error (status 1 when the signal ends that message).
#   signalled_reader_leaves_no_fonts.sh QINDAR DATA_DIR
set -euo pipefail
qindar=$1
data=$2
tmp=$(mktemp -d)
app=
cleanup() {
  [ -z "$app" ] || kill -KILL "$app" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen TMPDIR=$tmp/temp
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DESKTOP_DIR=$tmp/Desktop XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$TMPDIR" "$tmp/Desktop"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The font file names carry the owner's process id × 1024 plus a count.
fontFile() { printf '%s/TMA%X.%s' "$TMPDIR" $(($1 * 1024 + $2)) "$3"; }
# The font files of process $1.
filesOf() {
  local f n
  for f in "$TMPDIR"/TMA*; do
    [ -e "$f" ] || continue
    n=${f##*/TMA}
    n=${n%.*}
    [ $((16#$n / 1024)) -eq "$1" ] && echo "$f"
  done
  return 0
}

for signal in TERM INT; do
  ended=$(sh -c 'echo $$')
  touch "$(fontFile "$ended" 5 tmp)" "$(fontFile "$ended" 5 TMB)"
  touch "$(fontFile $$ 6 tmp)"
  (cd "$data" && exec "$qindar") >"$tmp/qindar.log" 2>&1 &
  app=$!
  # Two fonts of the pack: a font file and a resource file each.
  for _ in $(seq 300); do
    [ "$(filesOf "$app" | wc -l)" -ge 4 ] && break
    kill -0 "$app" 2>/dev/null || { echo "the reader ended early:"; cat "$tmp/qindar.log"; exit 1; }
    sleep 0.1
  done
  [ "$(filesOf "$app" | wc -l)" -eq 4 ] || { echo "the reader installed no fonts:"; ls "$TMPDIR"; exit 1; }
  [ -z "$(filesOf "$ended")" ] || { echo "the files of an ended process stayed:"; filesOf "$ended"; exit 1; }
  [ -n "$(filesOf $$)" ] || { echo "the files of a live process went"; exit 1; }

  kill -s "$signal" "$app"
  status=0
  for _ in $(seq 600); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  wait "$app" || status=$?
  app=
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$expected" ] || { echo "SIG$signal: exit status $status, not $expected"; cat "$tmp/qindar.log"; exit 1; }
  left=$(ls "$TMPDIR" | grep -c . || true)
  [ "$left" -eq 1 ] || { echo "SIG$signal left files:"; ls "$TMPDIR"; exit 1; }
  echo "SIG$signal: ended with $status, its font files removed"
  rm -f "$TMPDIR"/*
done

# The page font's stored block gets another kind byte: it no longer decodes.
cp -r "$data" "$tmp/damaged"
python3 - "$tmp/damaged/udf.udf" <<'PY'
import struct, sys
pack = bytearray(open(sys.argv[1], 'rb').read())
table = struct.unpack_from('<i', pack, 6)[0]
offset = struct.unpack_from('<i', pack, table + 2 + 36)[0]
pack[offset] ^= 0xFF
open(sys.argv[1], 'wb').write(pack)
PY
(cd "$tmp/damaged" && exec "$qindar") >"$tmp/qindar.log" 2>&1 &
app=$!
for _ in $(seq 300); do
  [ "$(filesOf "$app" | wc -l)" -ge 2 ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -s TERM "$app" 2>/dev/null || true
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 1 ] || { echo "a damaged font pack: exit status $status, not 1"; cat "$tmp/qindar.log"; exit 1; }
[ -z "$(ls "$TMPDIR")" ] || { echo "a damaged font pack left files:"; ls "$TMPDIR"; exit 1; }
echo "a damaged font pack: the reader stopped at its start-up error"
