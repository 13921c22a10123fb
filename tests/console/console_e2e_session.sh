#!/usr/bin/env bash
# The end-to-end test's session, run by console_e2e.sh inside its namespace and display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
control_centre=$2
out=$3
tuvi=$build/tuvi/tuvi
fake_program=$build/tests/fake_controller/fake-controller
requests=$out/fake_requests.jsonl

pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

fail() {
  echo "console_e2e: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  for log in "$out"/tuvi_*.log "$out/fake.log" "$out/start_console.log"; do
    [ -s "$log" ] && { echo "--- $log:" >&2; cat "$log" >&2; }
  done
  exit 1
}
# wait_for <seconds> <what> <command...>: polls the command until it succeeds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $seconds s"
    sleep 0.05
  done
}
window_of() { xdotool search --onlyvisible --name "^$1\$" | head -1 | grep .; }
# wait_window <title>: up to 60 s for a visible window with this exact title; prints its id.
wait_window() {
  wait_for 60 "window \"$1\"" window_of "$1"
  window_of "$1"
}
gone() { ! kill -0 "$1" 2>/dev/null; }
# logged [jq options] <condition>: a line of the fake's request log meets the condition.
logged() {
  local condition=${*: -1}
  jq -e -n "${@:1:$#-1}" "any(inputs; $condition)" "$requests" >/dev/null
}
# click <window> <control id>: a click at the centre of a control of the main template.
click() {
  local x y
  read -r x y < <("$control_centre" 102 "$2")
  xdotool mousemove --window "$1" "$x" "$y" click 1
}
# The README's login step, driven by login below: the README must say it word for word.
readme_login='Press Tab twice: the first number of the address, 192, is selected. Type 127.0.0.1 and press Enter ("连接").'
[[ "$(tr -s '[:space:]' ' ' <"$root/README.md")" == *"$readme_login"* ]] ||
  { echo "console_e2e: README.md does not say the login step as driven here: $readme_login" >&2; exit 1; }
# login <address>: the README's login step with this address.
login() {
  local window
  window=$(wait_window "Dialog")
  xdotool windowfocus --sync "$window"
  xdotool key --delay 50 Tab Tab
  xdotool type --delay 50 "$1"
  xdotool key Return
}
# ends_with <pid> <what> <0|failure>: the process ends within 10 s, with status 0 or with
# a failure's non-zero status.
ends_with() {
  wait_for 10 "end of $2" gone "$1"
  local status=0
  wait "$1" || status=$?
  if [ "$3" = 0 ]; then
    [ "$status" -eq 0 ] || fail "$2 ended with status $status"
  else
    [ "$status" -ne 0 ] || fail "$2 ended with status 0"
  fi
}
# refused_before_build <what> <env...>: scripts/run ends at once with status 1, saying why,
# before it installs or builds anything (dpkg-query and cmake stand in for both here).
refused_before_build() {
  local what=$1 status=0
  shift
  env "$@" PATH="$stubs:$PATH" "$root/scripts/run" >"$out/run_refused.log" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "scripts/run with $what ended with status $status"
  grep -q "$what" "$out/run_refused.log" || fail "scripts/run did not say \"$what\""
  [ ! -e "$stubs/called" ] || fail "scripts/run with $what ran $(cat "$stubs/called") first"
}
stubs=$out/stubs
mkdir -p "$stubs"
rm -f "$stubs/called"
for tool in dpkg-query cmake; do
  printf '#!/bin/sh\necho %s >>"%s/called"\nexit 1\n' "$tool" "$stubs" >"$stubs/$tool"
  chmod +x "$stubs/$tool"
done

# 1. Drive the fake robot: forward, its status polled, stop, then the link closes.
fifo=$out/fake.stdin
rm -f "$fifo" "$requests"
mkfifo "$fifo"
exec 4<>"$fifo"
"$fake_program" --port 1445 --log "$requests" <&4 >"$out/fake.log" 2>&1 &
fake=$!
pids+=("$fake")
wait_for 30 "fake controller listening" grep -q listening "$out/fake.log"
touch "$requests"
refused_before_build "port 1445 is busy"
refused_before_build "no display" -u DISPLAY -u WAYLAND_DISPLAY

"$tuvi" >"$out/tuvi_drive.log" 2>&1 &
console=$!
pids+=("$console")
login "127.0.0.1"
main_or_box() { window_of "Tessaro workshop tuvi" || window_of "错误"; }
wait_for 60 "main dialog" main_or_box
window_of "错误" >/dev/null && fail "the login to 127.0.0.1 failed"
main=$(wait_window "Tessaro workshop tuvi")
import -window root "$out/main_dialog.png"
click "$main" 1001  # 向前
wait_for 30 "\"moveby\" with direction 0" logged '.command == "moveby" and .args.direction == 0'
action=$(jq -r 'select(.command == "moveby") | .result.id' "$requests" | head -1)
wait_for 30 "\"actionstatus\" of action $action" \
  logged --argjson id "$action" '.command == "actionstatus" and .args.id == $id'
click "$main" 1004  # 停止运动
wait_for 30 "\"cancelaction\" of action $action" \
  logged --argjson id "$action" '.command == "cancelaction" and .args.id == $id'
echo close >&4
box=$(wait_window "错误")
import -window root "$out/connection_box.png"
xdotool windowfocus --sync "$box"
xdotool key Return
ends_with "$console" "tuvi after the connection box" failure
kill "$fake"
wait "$fake" || fail "the fake controller ended with an error"

# 2. Nothing listens on 127.0.0.2: the login's failure box, then the end, no main dialog.
"$tuvi" >"$out/tuvi_refused.log" 2>&1 &
console=$!
pids+=("$console")
login "127.0.0.2"
box=$(wait_window "错误")
window_of "Tessaro workshop tuvi" >/dev/null && fail "the main dialog opened without a connection"
xdotool windowfocus --sync "$box"
xdotool key Return
ends_with "$console" "tuvi after the login failure box" failure

# 3. The README's steps as scripts/run starts the console and the fake: log in, "向前",
# "停止运动", then Escape; both are gone after it. This part checks the script's start and
# end; part 1 checks the motion requests themselves.
"$root/scripts/start-console" "$build" >"$out/start_console.log" 2>&1 &
started=$!
pids+=("$started")
wait_for 30 "fake controller of scripts/start-console" grep -q "127.0.0.1:1445" "$out/start_console.log"
login "127.0.0.1"
wait_for 60 "main dialog" main_or_box
window_of "错误" >/dev/null && fail "the login of scripts/start-console failed"
main=$(wait_window "Tessaro workshop tuvi")
click "$main" 1001  # 向前
click "$main" 1004  # 停止运动
xdotool windowfocus --sync "$main"
xdotool key Escape
ends_with "$started" "scripts/start-console after Escape" 0
[ -z "$(ss -Hltn 'sport = :1445')" ] || fail "the fake controller still listens after the console ended"

# 4. scripts/start-console hands on the console's failure: a refused login, then its box.
"$root/scripts/start-console" "$build" --no-fake >"$out/start_console.log" 2>&1 &
started=$!
pids+=("$started")
login "127.0.0.2"
box=$(wait_window "错误")
xdotool windowfocus --sync "$box"
xdotool key Return
ends_with "$started" "scripts/start-console after the login failure box" failure

echo "console_e2e: passed; screenshots in $out"
