#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each:
#   tests/fuzz/fuzz-all.sh BUILD SECONDS [NAME...]
# Each target starts from its seeds and the regression inputs and keeps what
# it learns in BUILD/fuzz-corpus/NAME; a crash, leak, timeout or sanitizer
# report leaves its input in BUILD/fuzz-findings/ and makes the script exit 1
# after the other targets have run.
set -uo pipefail
build=$1
seconds=$2
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
names=("$@")
[ ${#names[@]} -gt 0 ] || mapfile -t names < "$build/fuzz-targets.txt"

# Leaks of the system's font configuration are not the loaders'.
export LSAN_OPTIONS="suppressions=$here/../support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
failed=()
mkdir -p "$build/fuzz-findings"
for name in "${names[@]}"; do
  [ -n "$name" ] || continue
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  inputs=("$corpus" "$build/fuzz-seeds/$name")
  [ -d "$here/regressions/$name" ] && inputs+=("$here/regressions/$name")
  log="$build/fuzz-findings/$name.log"
  QT_QPA_PLATFORM=offscreen "$build/bin/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$name-" "${inputs[@]}" >"$log" 2>&1
  status=$?
  # The last status line: executions, coverage and features.
  summary=$(grep -E '^#[0-9]+' "$log" | tail -1)
  echo "$name: ${summary:-no status line} (exit $status)"
  if [ $status -ne 0 ]; then
    failed+=("$name")
    grep -E 'ERROR|SUMMARY|runtime error|fuzz check failed|Test unit written' "$log" | head -8
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (logs and inputs in $build/fuzz-findings)"
  exit 1
fi
