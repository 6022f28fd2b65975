#!/usr/bin/env bash
# install_test.sh BUILD: installs the build to a fresh prefix, checks what the desktop needs, then runs the installed
# game without a display for a few seconds, through its start to the title, and closes it as a window's close button
# would. A game that cannot find its packaged folder logs an exception in its first frame.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
game=
cleanup() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT
fail() {
  echo "$1" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
for file in bin/wuffet-haven lib/wuffet-haven/video_module.so share/wuffet-haven/scenes \
  share/applications/wuffet-haven.desktop share/icons/hicolor/256x256/apps/wuffet-haven.png \
  share/doc/wuffet-haven/licences/Quicksand-font share/doc/wuffet-haven/licences/WenQuanYi-Micro-Hei-font \
  share/doc/wuffet-haven/licences/FluidR3-sound-font; do
  [ -e "$prefix/usr/$file" ] || fail "the install lacks $file"
done

log=$prefix/log
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$prefix/usr/bin/wuffet-haven" --data "$prefix/saves" 2>"$log" &
game=$!
sleep 5
kill -0 "$game" 2>/dev/null || { cat "$log" >&2; fail "the installed game ended by itself"; }
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
if grep -q '^exception' "$log"; then
  grep '^exception' "$log" | sort | uniq -c >&2
  fail "the installed game logged exceptions"
fi
[ "$status" = 0 ] || fail "the installed game closed with status $status"
[ -f "$prefix/saves/preferences.json" ] || fail "the installed game saved nothing"
echo "1 passed, 0 failed"
