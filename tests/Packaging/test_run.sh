#!/usr/bin/env bash
# scripts/run without a service address: the service double starts with the application, the
# demo account is printed, the application runs against the double in its private home, and
# when the application ends nothing it started is left running.
#   test_run.sh <source folder> <build folder>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
tmp=$(mktemp -d)
runner=""
cleanup() { [ -n "$runner" ] && kill "$runner" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$tmp/run.log" >&2 || true; exit 1; }

env -u ORVELLA_API_BASE_URL -u ORVELLA_WEB_BASE_URL QT_QPA_PLATFORM=offscreen \
    ORVELLA_RUN_HOME="$tmp/home" ORVELLA_RUN_BIN="$build/bin" \
    setsid "$source_dir/scripts/run" --no-build >"$tmp/run.log" 2>&1 &
runner=$!

for _ in $(seq 100); do [ -s "$tmp/home/app.pid" ] && break; sleep 0.1; done
[ -s "$tmp/home/app.pid" ] || fail "the application did not start"
app=$(cat "$tmp/home/app.pid")
double=$(cat "$tmp/home/double.pid")
keyring=$(cat "$tmp/home/keyring.pid" 2>/dev/null || true)
grep -q "demo@orvella.dev" "$tmp/run.log" || fail "no demo account printed"
port=$(grep -oE '127\.0\.0\.1:[0-9]+' "$tmp/run.log" | head -1 | cut -d: -f2)
[ -n "$port" ] || fail "no service address printed"
# The application runs against the double, with the double's address and a private home.
sleep 1
kill -0 "$app" 2>/dev/null || fail "the application ended on its own"
environ=$(tr '\0' '\n' <"/proc/$app/environ")
grep -qx "ORVELLA_API_BASE_URL=http://127.0.0.1:$port" <<<"$environ" || fail "the application is not pointed at the double"
grep -qx "XDG_CONFIG_HOME=$tmp/home/config" <<<"$environ" || fail "the application does not use the private home"
exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "the double does not listen on $port"
exec 3>&-

# Quitting the application stops everything the script started.
kill "$app"
for _ in $(seq 100); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$runner" 2>/dev/null || fail "scripts/run did not end with the application"
runner=""
for pid in "$double" $keyring; do
  ! kill -0 "$pid" 2>/dev/null || fail "process $pid is left running"
done
echo "PASS: scripts/run started the application against the double and stopped it afterwards"
