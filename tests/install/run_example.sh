#!/usr/bin/env bash
# Runs the installed example against the fake controller on a port the fake picks.
#   run_example.sh <fake-controller> <example program> <work folder>
set -euo pipefail
fake=$1
example=$2
out=$3/fake.out
"$fake" --port 0 </dev/null >"$out" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
deadline=$((SECONDS + 10))
port=
until [ -n "$port" ]; do
  [ "$SECONDS" -lt "$deadline" ] || { cat "$out" >&2; echo "run_example: the fake did not listen" >&2; exit 1; }
  sleep 0.05
  port=$(sed -n 's/^fake-controller: listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$out")
done
"$example" 127.0.0.1 "$port"
