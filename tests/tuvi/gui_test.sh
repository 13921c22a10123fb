#!/usr/bin/env bash
# Display test of the GTK front end: runs the dialog demo under a virtual X server,
# types addresses into the login dialog twice, checks what the dialog read, that the main
# dialog repaints between slow ticks and that its timer fires while its message box is
# open, and saves screenshots.
#   gui_test.sh <demo program> <output folder>
# Fails (never skips) when the virtual X server or the X tools are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "gui_test: $tool is missing" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1280x800x24" "$here/gui_session.sh" "$@"
