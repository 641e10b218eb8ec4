#!/usr/bin/env bash
# Installs what is needed, builds, starts the simulated platform on loopback and
# opens the console logged in to it (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

bin=build/bin
if [ ! -x "$bin/tolva-page" ]; then
  echo "run: the page host tolva-page is not built yet; nothing to open." >&2
  exit 1
fi

args=()
if [ -x "$bin/tolva-sim" ]; then
  export TOLVA_SIM_PASSWORD="${TOLVA_SIM_PASSWORD:-admin}"
  # The simulator reports events on its standard output for as long as it runs:
  # into a file, which (unlike a pipe) stays writable once the console takes over.
  simlog=build/tolva-sim.log
  "$bin/tolva-sim" --org resources/demo/org.xml > "$simlog" 2>&1 &
  SIM_PID=$!
  trap 'kill $SIM_PID 2>/dev/null || true' EXIT
  word="" port=""
  for _ in $(seq 1 100); do
    read -r word port <<< "$(grep -m1 '^listening ' "$simlog")" || true
    [ "$word" = listening ] && break
    kill -0 "$SIM_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$word" != listening ]; then echo "run: tolva-sim did not start" >&2; exit 1; fi
  echo "run: simulated platform listening on 127.0.0.1:$port"
  # The password reaches the page through its environment, never its command line.
  export TOLVA_PASSWORD="$TOLVA_SIM_PASSWORD"
  args=(--server 127.0.0.1 --port "$port" --user admin --language "${TOLVA_LANGUAGE:-en}")
else
  echo "run: the simulated platform tolva-sim is not built yet; opening the console without a server."
fi

# The page opens its login form filled in and logs in; once live view is up, the
# operator's first double clicks: four demo cameras, the last a PTZ dome.
input=/dev/null
if [ ${#args[@]} -gt 0 ]; then
  input=$(mktemp)
  printf 'wait 10000\ndblclick-item Roof North\nwait 1000\ndblclick-item Roof East\nwait 1000\ndblclick-item Reception Dome\nwait 1000\ndblclick-item Yard PTZ\n' > "$input"
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x900x24" "$bin/tolva-page" "${args[@]}" < "$input"
fi
exec "$bin/tolva-page" "${args[@]}" < "$input"
