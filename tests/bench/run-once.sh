#!/usr/bin/env bash
# Runs one benchmark program once, with the shortest time, and fails when it
# fails, when a benchmark stops with an error or a skip, or when a counter
# says that nothing arrived.
#   run-once.sh PROGRAM [ARGS...]   (no ARGS: one repetition at the shortest time)
set -uo pipefail
prog=$1
shift
[ $# -gt 0 ] || set -- --benchmark_min_time=0.01 --benchmark_repetitions=1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$prog" "$@" >"$out" 2>&1
rc=$?
cat "$out"
fail=0
if [ $rc -ne 0 ]; then
  echo "run-once: $(basename "$prog") exited with $rc"
  fail=1
fi
if grep -q 'ERROR OCCURRED' "$out"; then
  echo "run-once: a benchmark stopped with an error or a skip:"
  grep 'ERROR OCCURRED' "$out"
  fail=1
fi
# Counters of what arrived, shown or was drawn, alone or for a peer ("peer_frames").
nothing=$(grep -oE '(^|[[:space:]])([a-z0-9]+_)*(received|listed|showing|logged_in|loggedin|frames|paints|playing|rows|drawn|recorded|pictures_per_window_s)=0([[:space:]]|$)' "$out" |
  tr -d '[:space:]' | sort -u)
if [ -n "$nothing" ]; then
  echo "run-once: counters say nothing arrived: $(echo $nothing)"
  fail=1
fi
if ! grep -qE '^BM_|=[0-9]' "$out"; then
  echo "run-once: $(basename "$prog") printed no result"
  fail=1
fi
exit $fail
