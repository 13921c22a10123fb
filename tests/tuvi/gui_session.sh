#!/usr/bin/env bash
# The display test's session, run inside the virtual X server by gui_test.sh.
set -euo pipefail
demo=$1
out=$2
log="$out/gui_demo.log"
: > "$log"
"$demo" > "$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() {
  echo "gui_test: $*" >&2
  echo "--- demo output:" >&2
  cat "$log" >&2
  exit 1
}
# Waits up to 20 s for a line of the demo's output.
wait_line() {
  timeout 20 bash -c 'until grep -qxF "$1" "$2"; do sleep 0.05; done' _ "$1" "$log" || fail "no line \"$1\""
}
# Waits up to 20 s for a visible window with this exact title; prints its id.
wait_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) || fail "no window \"$1\""
  echo "$id"
}

login=$(wait_window "Dialog")
wait_line "login 1 ready"
import -window root "$out/login.png"
xdotool windowfocus --sync "$login"
# Focus starts on the connect button; two tabs reach the first address field, whose
# text is selected on entry. A whole address as typed: the dot after a field that three
# digits completed does not skip the next field.
xdotool key --delay 50 Tab Tab
xdotool type --delay 50 "192.168.1.5"
xdotool key Return
wait_line "address 192.168.1.5 filled 4"

wait_line "login 2 ready"
login=$(wait_window "Dialog")
xdotool windowfocus --sync "$login"
# Type 10, 0, leave the third field blank, then 5.
xdotool key --delay 50 Tab Tab
xdotool type --delay 50 "10.0."
xdotool key --delay 50 BackSpace
xdotool type --delay 50 ".5"
xdotool key Return
wait_line "address 10.0.0.5 filled 3"

main=$(wait_window "Tessaro workshop tuvi")
wait_line "main ready"
grep -qE '^paints between slow ticks ([2-9]|[1-9][0-9]+)$' "$log" || fail "the main dialog did not repaint between slow ticks"
import -window root "$out/main.png"
xdotool windowfocus --sync "$main"
# Alt+Space pops up the system menu (one more visible window); A is its About item.
windows=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
xdotool key alt+space
timeout 20 bash -c 'until [ "$(xdotool search --onlyvisible --pid "$0" | wc -l)" -gt "$1" ]; do sleep 0.05; done' \
  "$pid" "$windows" || fail "Alt+Space did not pop up the system menu"
xdotool key a
about=$(wait_window "About tuvi")
import -window root "$out/about.png"
xdotool windowfocus --sync "$about"
xdotool key Return
wait_line "about result 1"
xdotool windowfocus --sync "$main"
xdotool key Return  # the go-to button is the default: it opens a message box
box=$(wait_window "错误")
wait_line "tick while the box is open"
import -window root "$out/message_box.png"
xdotool windowfocus --sync "$box"
xdotool key Return
grep -qE '^ticks during the box [1-9][0-9]*$' <(timeout 20 bash -c 'until grep -E "^ticks during the box" "$0"; do sleep 0.05; done' "$log") ||
  fail "no ticks while the box was open"
xdotool windowfocus --sync "$main"
xdotool key Escape
wait_line "main result 2"
timeout 20 tail --pid="$pid" -f /dev/null || fail "the demo did not end"
wait "$pid" || fail "the demo ended with an error"
trap - EXIT
echo "gui_test: passed; screenshots in $out"
