#!/usr/bin/env bash
# Installs what is needed, builds, starts the simulated platform on loopback and
# opens the console logged in to it (under Xvfb when there is no display). The
# simulator stops when the console closes.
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

SIM_PID=""
stop_sim() {
  if [ -n "$SIM_PID" ]; then
    kill "$SIM_PID" 2>/dev/null || true
    wait "$SIM_PID" 2>/dev/null || true
    SIM_PID=""
  fi
  return 0
}
trap stop_sim EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

password="${TOLVA_SIM_PASSWORD:-admin}"
unset TOLVA_SIM_PASSWORD TOLVA_PASSWORD
args=()
if [ -x "$bin/tolva-sim" ]; then
  # The simulator reports events on its standard output for as long as it runs:
  # into a file, which (unlike a pipe) stays writable once the console takes over.
  # Its commands (see tolva-sim --help) come through a named pipe it holds open.
  simlog=build/tolva-sim.log
  commands=build/tolva-sim.commands
  rm -f "$commands"
  mkfifo -m 600 "$commands"
  exec 3<>"$commands"
  # Every day has recordings, so that playback of today shows them whatever the date;
  # the tours of resources/demo/task.xml are every user's tasks until they store their own.
  TOLVA_SIM_PASSWORD="$password" "$bin/tolva-sim" --org resources/demo/org.xml --demo-alarms --records-daily --user-states \
    --user-file task.xml=resources/demo/task.xml <&3 > "$simlog" 2>&1 &
  SIM_PID=$!
  exec 3>&-
  word="" port=""
  for _ in $(seq 1 100); do
    read -r word port <<< "$(grep -m1 '^listening ' "$simlog")" || true
    [ "$word" = listening ] && break
    kill -0 "$SIM_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$word" != listening ]; then echo "run: tolva-sim did not start" >&2; exit 1; fi
  echo "run: simulated platform listening on 127.0.0.1:$port"
  echo "run: simulator commands: echo 'demo alarm' > $commands (replies in $simlog)"
  args=(--server 127.0.0.1 --port "$port" --user admin --language "${TOLVA_LANGUAGE:-en}" --password-stdin)
else
  echo "run: the simulated platform tolva-sim is not built yet; opening the console without a server."
fi

# The page reads its password from the first line of standard input (never its
# command line or environment), then logs in; once live view is up, the
# operator's first double clicks: four demo cameras, the last a PTZ dome.
page_input() {
  [ ${#args[@]} -gt 0 ] || return 0
  printf '%s\n' "$password"
  printf 'wait 10000\ndblclick-item Roof North\nwait 1000\ndblclick-item Roof East\nwait 1000\n'
  printf 'dblclick-item Reception Dome\nwait 1000\ndblclick-item Yard PTZ\n'
}
page=("$bin/tolva-page" "${args[@]}")
[ -n "${DISPLAY:-}" ] || page=(xvfb-run -a -s "-screen 0 1600x900x24" "${page[@]}")
status=0
page_input | "${page[@]}" || status=$?
exit "$status"
