#!/bin/sh
# tolva-probe against tolva-sim: login, organisation counts, exit codes.
# usage: probe_vs_sim.sh SIM PROBE
SIM=$1
PROBE=$2
OUT=$(mktemp)
FIFO=$(mktemp -u)
mkfifo "$FIFO"
"$SIM" --port 0 --password demo123 --quiet < "$FIFO" > "$OUT" &
SIMPID=$!
exec 3> "$FIFO"
trap 'exec 3>&-; kill $SIMPID 2>/dev/null; rm -f "$OUT" "$FIFO"' EXIT
for i in $(seq 100); do grep -q '^listening' "$OUT" && break; sleep 0.1; done
PORT=$(awk '/^listening/{print $2}' "$OUT")
[ -n "$PORT" ] || { echo "simulator did not start"; exit 1; }

GOOD=$(TOLVA_PASSWORD=demo123 "$PROBE" --server 127.0.0.1 --port "$PORT" --user admin) || { echo "probe failed: $GOOD"; exit 1; }
echo "$GOOD"
echo "$GOOD" | grep -qx 'login ok user=[0-9]* level=[0-9]*' || { echo "no login line"; exit 1; }
echo "$GOOD" | grep -qx 'org departments=9 devices=22 channels=55' || { echo "wrong organisation counts"; exit 1; }

BAD=$(TOLVA_PASSWORD=wrong "$PROBE" --server 127.0.0.1 --port "$PORT" --user admin)
[ $? -eq 1 ] || { echo "wrong password not refused"; exit 1; }
# The server's 424 "Password Invalid", on the server base.
echo "$BAD" | grep -qx 'error 1000424 PAVO_RET_SERVER_BASE+424' || { echo "not the wrong-password code: $BAD"; exit 1; }
TOLVA_PASSWORD=x "$PROBE" --server 127.0.0.1 --user admin > /dev/null 2>&1
[ $? -eq 2 ] || { echo "missing port not refused"; exit 1; }
exit 0
