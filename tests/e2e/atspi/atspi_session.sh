#!/bin/sh
# Runs SCRIPT in a display and a D-Bus session of its own (Xvfb; the AT-SPI bus comes up on the
# session bus when asked for), where it starts a program and drives it from outside through AT-SPI,
# as a screen reader would. Usage: atspi_session.sh SCRIPT [ARG...]; it runs in a fresh folder,
# removed afterwards. Exit 77 (skipped) when the tools are not installed.
set -u
script=$1
shift
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" > /dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

scratch=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null; rm -rf "$scratch"' EXIT
# A display number of its own: the server takes the first free one itself (its lock file is
# made exclusively, so runs at the same moment never share one) and names it once it answers.
# -noreset: by default the server starts over each time its last client leaves, and a client that
# connects in that moment is refused; here the bus launcher's brief visit is often the last one
# just as the program under test connects.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$scratch/display" 2> "$scratch/xvfb.log" &
xvfb=$!
i=0
while [ ! -s "$scratch/display" ] && kill -0 "$xvfb" 2> /dev/null && [ $i -lt 100 ]; do
  sleep 0.1
  i=$((i + 1))
done
display=$(cat "$scratch/display")
if [ -z "$display" ] || ! kill -0 "$xvfb" 2> /dev/null; then
  kill "$xvfb" 2> /dev/null
  xvfb=""
fi
[ -n "$xvfb" ] || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }

cd "$scratch" || exit 1
DISPLAY=:$display
XDG_RUNTIME_DIR=$scratch
QT_QPA_PLATFORM=xcb
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export DISPLAY XDG_RUNTIME_DIR QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
dbus-run-session -- /usr/bin/python3 "$script" "$@" 2> "$scratch/session.log"
status=$?
if [ $status -ne 0 ]; then
  echo "--- the session said:"
  cat "$scratch/session.log"
  echo "--- the display server said:"
  grep -v '^_XSERVTrans' "$scratch/xvfb.log"
  kill -0 "$xvfb" 2> /dev/null || echo "(the display server has ended)"
fi
exit $status
