#!/usr/bin/env bash
# The reader's start-up, from the process's start to the first pages
# painted, with the intro screen answered at once (its wait is left out of
# the figure): the reader started RUNS times (5 unless told) in a real X
# server (Xvfb), each with a fresh settings store, its breakdown printed.
# Fails when the median is over LIMIT milliseconds (1000 unless told).
#   startup_under_xvfb.sh QINDAR DATA_DIR [RUNS [LIMIT]]
set -euo pipefail
qindar=$1
data=$2
runs=${3:-5}
limit=${4:-1000}
# shellcheck source=../tests/app/xvfb_session.sh
. "$(dirname "$0")/../tests/app/xvfb_session.sh"
export QINDAR_STARTUP_TIMES=1

totals=()
for run in $(seq "$runs"); do
  home=$tmp/home$run
  mkdir -p "$home/Desktop" "$home/temp"
  (cd "$data" && HOME=$home XDG_CONFIG_HOME=$home/config XDG_DESKTOP_DIR=$home/Desktop TMPDIR=$home/temp \
    exec "$qindar") >"$tmp/qindar$run.log" 2>&1 &
  app=$!
  # The Qur'an's choice on the intro, clicked until the first pages are painted.
  line=
  for _ in $(seq 300); do
    line=$(grep -m1 '^start-up:' "$tmp/qindar$run.log" || true)
    [ -n "$line" ] && break
    kill -0 "$app" 2>/dev/null || { echo "the reader ended:"; cat "$tmp/qindar$run.log"; exit 1; }
    xdotool mousemove $((1280 / 2 - 400 + 690)) $((800 / 2 - 300 + 232)) click 1 2>/dev/null || true
    sleep 0.1
  done
  kill -TERM "$app"
  wait "$app" 2>/dev/null || true
  app=
  [ -n "$line" ] || { echo "no first pages in run $run"; cat "$tmp/qindar$run.log"; exit 1; }
  echo "$line"
  totals+=("$(sed -E 's/^start-up: ([0-9]+) ms.*/\1/' <<<"$line")")
done
median=$(printf '%s\n' "${totals[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "median start-up to the first pages: $median ms (limit $limit ms)"
[ "$median" -le "$limit" ]
