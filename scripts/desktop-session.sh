#!/usr/bin/env bash
# Runs a command inside a private X desktop as a school's machine has one:
# Xvfb at 1366x768 with the openbox window manager. Window tests that need a
# real window manager (placement, stacking, mapping) run this way.
#   scripts/desktop-session.sh <command> [arguments...]
set -euo pipefail

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "desktop-session: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

# The first display number that no X server holds.
display=90
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done
export DISPLAY=":${display}"

Xvfb "$DISPLAY" -screen 0 "${KORVEL_SCREEN:-1366x768x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop EXIT

for _ in $(seq 100); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done
xprop -root >/dev/null 2>&1 || { echo "desktop-session: Xvfb did not start on $DISPLAY" >&2; exit 1; }

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { echo "desktop-session: openbox did not start on $DISPLAY" >&2; exit 1; }

export KORVEL_WINDOW_MANAGER=openbox
"$@"
