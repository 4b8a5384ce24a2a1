#!/bin/sh
# Runs a command in a private desktop session of its own, as a user's
# programs run in theirs: an Xvfb display (the first free one, which Xvfb
# names through -displayfd), the openbox window manager (unless WM=none), a
# session bus (unless BUS=none) and a runtime directory. Stops them all when the command ends,
# and sets PYROLUNE_DESKTOP_SESSION=1 for the command.
# Usage: bench/desktop-session.sh COMMAND [ARGUMENT...]
set -eu
session=$(mktemp -d)
xvfb_pid="" bus_pid="" wm_pid=""
stop() {
  for pid in $wm_pid $bus_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$session"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_for WHAT CONDITION...: retries CONDITION for up to twenty seconds,
# which a loaded machine may need.
wait_for() {
  what=$1
  shift
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -le 400 ] || { echo "$what did not start" >&2; exit 1; }
    sleep 0.05
  done
}

nice -n "${NICE:-0}" Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$session/display" 2>/dev/null &
xvfb_pid=$!
wait_for Xvfb grep -q . "$session/display"
DISPLAY=:$(cat "$session/display")
export DISPLAY

if [ "${BUS:-session}" = none ]; then
  unset DBUS_SESSION_BUS_ADDRESS
else
  # The bus forks into the background and prints its address and process id.
  dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$session/bus"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$session/bus")
  bus_pid=$(sed -n 2p "$session/bus")
  export DBUS_SESSION_BUS_ADDRESS
fi

mkdir -m 700 "$session/runtime"
XDG_RUNTIME_DIR=$session/runtime
export XDG_RUNTIME_DIR

if [ "${WM:-openbox}" = openbox ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # A window manager announces itself through this property of the root.
  wait_for openbox sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
fi

PYROLUNE_DESKTOP_SESSION=1 "$@"
