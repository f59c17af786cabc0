#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as a distribution would (prefix /usr) and checks
# the installed tree; then builds the Debian package and checks its contents and dependencies.
#   test_install.sh <build folder>
# Each step says when it starts; its output goes to a log in the work folder, which is kept when
# the check fails (or is stopped) and removed when it passes.
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/test_Install.XXXXXX")
finish() {
  status=$?
  if [ "$status" -eq 0 ]; then
    rm -rf "$tmp"
  else
    echo "test_Install: the steps' logs are kept in $tmp" >&2
  fi
}
trap finish EXIT
# CTest ends a test that runs out of time with SIGTERM: the logs stay for that too.
trap 'echo "test_Install: stopped during: $current" >&2; exit 143' TERM INT
fail() { echo "FAIL: $*" >&2; exit 1; }
started=$SECONDS
current="nothing yet"
step() {
  current=$1
  echo "[$((SECONDS - started)) s] $1"
}

step "installing into $tmp/root (install.log)"
DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >"$tmp/install.log"
usr="$tmp/root/usr"
id=dev.orvella.desktop

for file in bin/orvella-desktop share/applications/$id.desktop share/dbus-1/services/$id.service \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$usr/$file" ] || fail "not installed: /usr/$file"
done
for size in 16 24 32 48 64 128 256 512; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$png" | grep -q "PNG image data, $size x $size" || fail "no ${size}x${size} PNG icon: $(file -b "$png" 2>&1)"
done
grep -qx "Exec=/usr/bin/orvella-desktop --gapplication-service" "$usr/share/dbus-1/services/$id.service" \
  || fail "the D-Bus service does not start the installed binary"
grep -qx "MimeType=x-scheme-handler/orvella;" "$usr/share/applications/$id.desktop" || fail "no orvella: link handler"

step "checking the installed tree"
# Nothing of the tests or the service double.
strays=$(find "$tmp/root" \( -name 'tst_*' -o -name 'bench_*' -o -name 'fuzz_*' -o -name '*service-double*' \
                             -o -name '*test*' -o -name 'orvella-render-icon' \) -print)
[ -z "$strays" ] || fail "installed from the tests or the tools: $strays"

# The installed binary finds its private libraries inside the installed tree, not in the build.
deps=$(env -u LD_LIBRARY_PATH ldd "$usr/bin/orvella-desktop")
! grep -q "not found" <<<"$deps" || fail "unresolved libraries: $(grep 'not found' <<<"$deps")"
! grep -q "$build" <<<"$deps" || fail "libraries resolved from the build folder"
# The libraries loaded by name when first needed are not mapped at start.
! grep -qE '^\s*lib(crypto|ssl|fido2|psl)\.' <<<"$deps" || fail "linked to a library it loads when needed: $deps"
for library in "$usr"/lib/*/orvella-desktop/*.so "$usr"/lib/orvella-desktop/*.so; do
  [ -e "$library" ] || continue
  ! env -u LD_LIBRARY_PATH ldd "$library" | grep -q "not found" || fail "unresolved libraries of $library"
done

# No search path of the application's, built or installed, has an empty entry: the loader would
# look for libraries in whatever folder the application was started from.
for binary in "$build/bin/orvella-desktop" "$build"/lib/liborvella_*.so "$usr/bin/orvella-desktop" \
              "$usr"/lib/*/orvella-desktop/*.so "$usr"/lib/orvella-desktop/*.so; do
  [ -e "$binary" ] || continue
  path=$(readelf -d "$binary" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
  [ -z "$path" ] || ! grep -qE '(^:|::|:$)' <<<"$path" || fail "$binary searches the current folder: [$path]"
done

step "validating the desktop entry and the metainfo (appstream.log)"
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" \
  || { cat "$tmp/appstream.log"; fail "appstreamcli validate"; }

step "starting the installed application (app.log)"
# The installed binary starts (offscreen, in a home of its own) and keeps running until stopped.
mkdir -p "$tmp/home"/{config,data,cache,run}
chmod 700 "$tmp/home/run"
status=0
env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/home/config" \
    XDG_DATA_HOME="$tmp/home/data" XDG_CACHE_HOME="$tmp/home/cache" XDG_RUNTIME_DIR="$tmp/home/run" \
    ORVELLA_API_BASE_URL=http://127.0.0.1:9 ORVELLA_WEB_BASE_URL=http://127.0.0.1:9 \
    timeout 4 "$usr/bin/orvella-desktop" >"$tmp/app.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$tmp/app.log"; fail "the installed application ended with $status before it was stopped"; }

step "building the Debian package (cpack.log)"
# The Debian package: the same tree, and the dependencies read off the libraries it links.
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1) \
  || { cat "$tmp/cpack.log"; fail "cpack"; }
step "checking the package"
deb=$(ls "$tmp"/deb/orvella-desktop_*.deb)
contents=$(dpkg-deb --contents "$deb")
for file in usr/bin/orvella-desktop usr/share/applications/$id.desktop usr/share/dbus-1/services/$id.service \
            usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done
! grep -qE 'tst_|service-double' <<<"$contents" || fail "the package holds test files"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6network6 libqt6dbus6 libssl3 libpsl5 libfido2-1 libqt6svg6 libc6 fonts-noto-color-emoji fonts-noto-cjk qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
! grep -q orvella <<<"$depends" || fail "Depends names the package's own libraries: $depends"
step "done"
echo "PASS: installed tree, desktop entry, metainfo and package ($(basename "$deb"))"
