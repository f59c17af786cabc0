#!/usr/bin/env bash
# scripts/run ends everything it started (the private bus, the keyring, the service double, the
# application and the daemon the application installed) when SIGTERM or SIGHUP reaches the
# script alone, as an editor's stop button and a closed terminal send them, and on Ctrl+C, which
# a terminal sends to the whole foreground group. Stand-ins take the place of the keyring, the
# double and the application; the bus is the real dbus-daemon.
#   test_run_signals.sh <source folder>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
tmp=$(mktemp -d)
runner=""
daemon=""
cleanup() {
  [ -n "$runner" ] && pkill -s "$runner" 2>/dev/null
  [ -n "$daemon" ] && kill "$daemon" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$tmp/run.log" >&2 2>/dev/null || true; exit 1; }

mkdir -p "$tmp/bin" "$tmp/path"
cat >"$tmp/path/gnome-keyring-daemon" <<'STANDIN'
#!/usr/bin/env bash
exec sleep infinity
STANDIN
cat >"$tmp/bin/orvella-service-double" <<'STANDIN'
#!/usr/bin/env bash
echo "Listening on http://127.0.0.1:1"
exec sleep infinity
STANDIN
# The application installs a daemon that leaves its session, as the set-up's does, then tells
# the test it runs and on which bus.
cat >"$tmp/bin/orvella-desktop" <<'STANDIN'
#!/usr/bin/env bash
setsid sleep infinity </dev/null >/dev/null 2>&1 &
echo $! >"$HOME/.orvella-fake-daemon.pid"
echo "$$ $DBUS_SESSION_BUS_ADDRESS" >"$RUN_TEST_READY"
exec sleep infinity
STANDIN
chmod +x "$tmp/path/gnome-keyring-daemon" "$tmp/bin/orvella-service-double" "$tmp/bin/orvella-desktop"

# A process has ended once it is gone or only waits to be reaped by whoever adopted it.
ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# signal: the signal; target: "script" for the script alone, "group" for its process group.
check() {
  local signal=$1 target=$2 home="$tmp/home-$1"
  mkfifo "$tmp/ready-$signal"
  # setsid makes the script lead a session of its own, so that whatever it leaves behind can be
  # found; Ctrl+C's SIGINT is not ignored, as it would be in a background job otherwise.
  env -u ORVELLA_API_BASE_URL -u ORVELLA_WEB_BASE_URL PATH="$tmp/path:$PATH" \
      ORVELLA_RUN_HOME="$home" ORVELLA_RUN_BIN="$tmp/bin" RUN_TEST_READY="$tmp/ready-$signal" \
      setsid env --default-signal=INT "$source_dir/scripts/run" --no-build >"$tmp/run.log" 2>&1 &
  runner=$!
  local app bus
  read -r app bus <"$tmp/ready-$signal"
  [ -n "$bus" ] && [ "$bus" != "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "the application has no private bus"
  daemon=$(cat "$home/home/.orvella-fake-daemon.pid")
  local started
  started=$(pgrep -s "$runner" | wc -l)
  # The script, the bus, the keyring, the double and the application.
  [ "$started" -ge 5 ] || fail "only $started processes run in the script's session"

  if [ "$target" = group ]; then kill "-$signal" -- "-$runner"; else kill "-$signal" "$runner"; fi
  wait "$runner" || true
  local left
  left=$(pgrep -s "$runner" -a || true)
  [ -z "$left" ] || fail "SIG$signal left these running: $left"
  runner=""
  # The script removes the daemon's pid file once it has sent it SIGTERM.
  [ ! -e "$home/home/.orvella-fake-daemon.pid" ] || fail "SIG$signal left the daemon running"
  while ! ended "$daemon"; do sleep 0.05; done
  daemon=""
  echo "PASS: SIG$signal to the $target ended all it started"
}

check TERM script
check HUP script
check INT group
