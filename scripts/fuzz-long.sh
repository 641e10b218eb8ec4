#!/usr/bin/env bash
# Long fuzzing runs: every fuzz target (each folder fuzz/*/ with a CMakeLists.txt)
# fuzzes for a given time from a copy of its corpus, with the arguments and
# environment of its timed test (dictionary, input bound, leak suppressions);
# undefined behaviour stops a run (UBSAN_OPTIONS, unless set, halts on error).
# New inputs are kept aside in the output folder; the repository's corpus is
# changed only with --merge. Ends with a table of what each target did.
set -euo pipefail

usage() {
  cat <<'EOF'
usage: scripts/fuzz-long.sh [options] [SECONDS]
  SECONDS          fuzzing time of each target (default: $FUZZ_SECONDS, else 3600)
  -j N             fuzz N targets at once (default 1)
  -t NAME          only this target (fuzz_xxx or its folder name); may be repeated
  -o DIR           output folder (default build-fuzz/fuzz-long); each target gets
                   DIR/NAME/ with its log, its corpus copy, the new inputs (new/)
                   and any crash, leak, timeout or oom input
  -s SEED          libFuzzer seed (default $FUZZ_SEED, else 0: a new one each run)
  --merge          add the new inputs that reach new coverage to fuzz/*/corpus
  --no-build       use build-fuzz/ as it is
  --no-pin         let each target's threads run on any core (by default a
                   target and all its threads run on one core of its own)
  -h, --help       this text
build-fuzz/ is configured with clang (TOLVA_FUZZ=ON) when missing, and its fuzz
targets are built unless --no-build ($FUZZ_BUILD_JOBS jobs, default all cores). Exit status: 0 when every target ran its
time, 1 when any stopped on a crash, leak, timeout or oom (or could not run),
2 for a usage error.
EOF
}

cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-fuzz
seconds=${FUZZ_SECONDS:-3600}
seed=${FUZZ_SEED:-0}
jobs=1
out=$build/fuzz-long
merge=0
do_build=1
pin=1
only=()

while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || { usage >&2; exit 2; }; jobs=$2; shift 2 ;;
    -t) [ $# -ge 2 ] || { usage >&2; exit 2; }; only+=("$2"); shift 2 ;;
    -o) [ $# -ge 2 ] || { usage >&2; exit 2; }; out=$2; shift 2 ;;
    -s) [ $# -ge 2 ] || { usage >&2; exit 2; }; seed=$2; shift 2 ;;
    --merge) merge=1; shift ;;
    --no-build) do_build=0; shift ;;
    --no-pin) pin=0; shift ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "fuzz-long: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) seconds=$1; shift ;;
  esac
done
for n in "$seconds" "$jobs" "$seed"; do
  if ! [[ $n =~ ^[0-9]+$ ]]; then
    echo "fuzz-long: '$n' is not a whole number" >&2
    exit 2
  fi
done
[ "$jobs" -ge 1 ] || jobs=1
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVA_FUZZ=ON
fi
if [ $do_build = 1 ]; then
  export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
  cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target tolva_fuzz
fi

# Target name and folder of every fuzz folder.
targets=()
folders=()
for cml in fuzz/*/CMakeLists.txt; do
  dir=$(dirname "$cml")
  while read -r name; do
    [ -n "$name" ] || continue
    if [ ${#only[@]} -gt 0 ]; then
      keep=0
      for o in "${only[@]}"; do
        [ "$o" = "$name" ] || [ "$o" = "$(basename "$dir")" ] && keep=1
      done
      [ $keep = 1 ] || continue
    fi
    targets+=("$name")
    folders+=("$dir")
  done < <(sed -n 's/^[[:space:]]*tolva_add_fuzzer([[:space:]]*\([A-Za-z0-9_]*\).*/\1/p' "$cml")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz-long: no fuzz target found" >&2
  exit 2
fi

# The search arguments (-dict=, -max_len=, ...) and the environment of each
# target's timed test, one file each: NAME.args (one argument a line) and NAME.env.
(cd "$build" && ctest --show-only=json-v1) | python3 -c '
import json, os, sys
out = sys.argv[1]
skip = ("-max_total_time=", "-runs=", "-seed=", "-print_final_stats=", "-artifact_prefix=", "-timeout=", "-rss_limit_mb=")
for test in json.load(sys.stdin).get("tests", []):
    name = test.get("name", "")
    if not name.endswith("_timed"):
        continue
    target = name[: -len("_timed")]
    command = test.get("command", [])
    # The options after the program itself (the test runs it through sh -c).
    at = next((i for i, a in enumerate(command) if os.path.basename(a) == target), len(command))
    args = [a for a in command[at + 1 :] if a.startswith("-") and not a.startswith(skip)]
    env = []
    for p in test.get("properties", []):
        if p.get("name") == "ENVIRONMENT":
            env = p.get("value", [])
    os.makedirs(os.path.join(out, target), exist_ok=True)
    with open(os.path.join(out, target, target + ".args"), "w") as f:
        f.write("".join(a + "\n" for a in args))
    with open(os.path.join(out, target, target + ".env"), "w") as f:
        f.write("".join(e + "\n" for e in env))
' "$out"

# Runs one target; writes DIR/NAME/result: executions, exec/s, cov start, cov
# end, stop reason, artifact.
run_one() {
  local name=$1 dir=$2
  local work=$out/$name bin=$build/fuzz/$name
  mkdir -p "$work"
  rm -rf "$work/corpus" "$work/new" "$work/result"
  mkdir -p "$work/corpus" "$work/new"
  if [ ! -x "$bin" ]; then
    printf '0\t0\t-\t-\tnot built\t%s\n' "$bin" >"$work/result"
    return 0
  fi
  cp -R "$dir/corpus/." "$work/corpus/" 2>/dev/null || true
  local args=() envs=()
  [ -f "$work/$name.args" ] && mapfile -t args <"$work/$name.args"
  [ -f "$work/$name.env" ] && mapfile -t envs <"$work/$name.env"
  # One core for the target and its threads: the speed the table gives is one
  # core's, and targets run at once do not share or swap cores.
  local core="" c pinning=()
  if [ $pin = 1 ]; then
    for c in "${cores[@]}"; do
      if mkdir "$out/.core-$c" 2>/dev/null; then
        core=$c
        pinning=(taskset -c "$c")
        break
      fi
    done
  fi
  local status=0
  # The bound catches a target that hangs past libFuzzer's own time checks.
  (cd "$work" && env ${envs[@]+"${envs[@]}"} timeout --kill-after=30 $((seconds * 2 + 300)) ${pinning[@]+"${pinning[@]}"} "$bin" \
    -max_total_time="$seconds" -seed="$seed" -print_final_stats=1 -timeout=25 -rss_limit_mb=2048 \
    -artifact_prefix="$work/" ${args[@]+"${args[@]}"} "$work/new" "$work/corpus") >"$work/log" 2>&1 || status=$?
  [ -z "$core" ] || rmdir "$out/.core-$core"
  python3 - "$work/log" "$status" >"$work/result" <<'PY'
import re, sys
text = open(sys.argv[1], errors="replace").read()
status = int(sys.argv[2])
def last(pattern, default="-"):
    found = re.findall(pattern, text, re.M)
    return found[-1] if found else default
start = re.search(r"INITED cov: (\d+)", text)
start = start.group(1) if start else "-"
end = last(r"cov: (\d+)")
runs = last(r"stat::number_of_executed_units:\s*(\d+)", None) or last(r"^#(\d+)\s", "0")
rate = last(r"stat::average_exec_per_sec:\s*(\d+)")
artifact = last(r"Test unit written to (\S+)", "")
if "ERROR: libFuzzer: timeout" in text:
    reason = "timeout"
elif "ERROR: libFuzzer: out-of-memory" in text or "ERROR: libFuzzer: malloc(" in text:
    reason = "oom"
elif "ERROR: LeakSanitizer" in text:
    reason = "leak"
elif status in (124, 137):
    reason = "timeout"
elif re.search(r"ERROR: (AddressSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:|SUMMARY: ", text) or status != 0:
    reason = "crash"
else:
    reason = "time"
print("\t".join([runs, rate, start, end, reason, artifact]))
PY
  if [ $merge = 1 ] && [ -n "$(ls -A "$work/new")" ]; then
    (cd "$work" && env ${envs[@]+"${envs[@]}"} "$bin" -merge=1 -timeout=25 -rss_limit_mb=2048 \
      ${args[@]+"${args[@]}"} "$root/$dir/corpus" "$work/new") >"$work/merge.log" 2>&1 ||
      echo "fuzz-long: merging $name failed, see $work/merge.log" >&2
  fi
}

# Undefined behaviour stops a run as a crash, with its input kept.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# The cores this run may use, each taken by one target at a time.
mapfile -t cores < <(python3 -c 'import os; print(*sorted(os.sched_getaffinity(0)), sep="\n")')
rm -rf "$out"/.core-*

echo "fuzz-long: ${#targets[@]} targets, $seconds s each, $jobs at once, output in $out"
running=0
for i in "${!targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "${targets[$i]}" "${folders[$i]}" &
  running=$((running + 1))
done
wait || true

failed=0
printf '%-28s %12s %8s %9s %9s  %s\n' target executions exec/s cov-start cov-end stop
for name in "${targets[@]}"; do
  result=$out/$name/result
  if [ -f "$result" ]; then
    IFS=$'\t' read -r runs rate start end reason artifact <"$result"
  else
    runs=0 rate=- start=- end=- reason="did not run" artifact=""
  fi
  [ "$reason" = time ] || failed=1
  printf '%-28s %12s %8s %9s %9s  %s%s\n' "$name" "$runs" "$rate" "$start" "$end" "$reason" "${artifact:+ $artifact}"
done
exit $failed
