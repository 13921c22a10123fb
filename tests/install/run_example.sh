#!/usr/bin/env bash
# Runs the installed example, with its --log, against the fake controller on a port the
# fake picks.
#   run_example.sh <fake-controller> <example program> <work folder>
set -euo pipefail
fake=$1
example=$2
out=$3/fake.out
"$fake" --port 0 </dev/null >"$out" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
deadline=$((SECONDS + 30))
port=
until [ -n "$port" ]; do
  [ "$SECONDS" -lt "$deadline" ] || { cat "$out" >&2; echo "run_example: the fake did not listen" >&2; exit 1; }
  sleep 0.05
  port=$(sed -n 's/^fake-controller: listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$out")
done
status=0
output=$("$example" --log 127.0.0.1 "$port") || status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit "$status"
grep -q '^\[kova\.robot_platforms\..*\] \[DBUG\] Sending request: ' <<<"$output" ||
  { echo "run_example: --log printed no request" >&2; exit 1; }
grep -q '^motion [0-9][0-9]* ended with status Finished$' <<<"$output" ||
  { echo "run_example: no line \"motion <id> ended with status Finished\"" >&2; exit 1; }
