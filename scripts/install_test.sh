#!/usr/bin/env bash
# install_test.sh BUILD: installs the build to a fresh prefix, checks what the desktop needs and that the install is
# lean (stripped programs, one copy of each font, at most 55 MiB), then runs the installed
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
for file in bin/wuffet-haven lib/wuffet-haven/video_module.so; do
  ! llvm-readelf-16 --section-headers "$prefix/usr/$file" | grep -q '\.debug_' || fail "$file keeps its line tables"
done
copies=$(find "$prefix/usr/share/wuffet-haven" -name '*.tt[fc]' -size +1M | wc -l)
[ "$copies" = 1 ] || fail "the install holds $copies copies of the Chinese font"
# Sanitized programs are larger by design.
if ! grep -q '^CMAKE_CXX_FLAGS:.*-fsanitize' "$build/CMakeCache.txt"; then
  size=$(du -sb "$prefix/usr" | cut -f1)
  [ "$size" -le $((55 * 1024 * 1024)) ] || fail "the install takes $size bytes, more than 55 MiB"
fi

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
