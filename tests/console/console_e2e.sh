#!/usr/bin/env bash
# End-to-end test of the console: tuvi and fake-controller on 127.0.0.1:1445, driven with
# xdotool under a virtual X server, all inside a network namespace of their own, so that
# nothing outside can take or see port 1445 and no packet can leave the machine.
#   console_e2e.sh <build folder> <control_centre program> <output folder>
# Fails (never skips) when a tool is missing or the namespace cannot be made.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${KOVA_CONSOLE_E2E_NETNS:-}" != 1 ]; then
  for tool in unshare ip ss Xvfb xdotool import jq; do
    command -v "$tool" >/dev/null || { echo "console_e2e: $tool is missing" >&2; exit 1; }
  done
  if [ "$(id -u)" -eq 0 ]; then
    namespace=(unshare --net)
  else
    namespace=(unshare --user --map-root-user --net)
  fi
  status=0
  "${namespace[@]}" env KOVA_CONSOLE_E2E_NETNS=1 "$0" "$@" || status=$?
  [ "$status" -eq 0 ] || echo "console_e2e: failed (${namespace[*]}: status $status)" >&2
  exit "$status"
fi

# Inside the namespace: the loopback device alone, and no route anywhere else.
ip link set lo up
out=$3
mkdir -p "$out"
display_file="$out/xvfb.display"
: > "$display_file"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" 2>"$out/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$out/xvfb.log" >&2; echo "console_e2e: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$display_file" ] || { echo "console_e2e: Xvfb gave no display in 10 s" >&2; exit 1; }
DISPLAY=:$(head -1 "$display_file")
export DISPLAY
status=0
"$here/console_e2e_session.sh" "$@" || status=$?
exit "$status"
