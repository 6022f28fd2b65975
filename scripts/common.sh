# Shared by ./run and ./check, which source it from the project's root.

# Lets ccache reuse what was compiled with a precompiled header.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"

step() { printf '\n== %s\n' "$*"; }

install_packages() {
  local wanted missing as_root=()
  wanted=$(sed 's/#.*//' packages.txt | xargs -n1 | sort -u)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install what packages.txt lists by hand." >&2
    return
  fi
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) | xargs)
  [ -n "$missing" ] || return 0

  step "Installing $missing"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends $missing
}

# toolchain_fingerprint FOLDER: the compiler and the content of the system headers that the folder's precompiled
# headers hold. ninja goes by dates, and an upgrade of the system may replace headers and keep their old dates; clang
# then refuses the precompiled header, and every file that uses it.
toolchain_fingerprint() {
  local folder=$1 compiler pchs
  compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$folder/CMakeCache.txt")
  mapfile -t pchs < <(ninja -C "$folder" -t targets all | sed -n 's/^\([^:]*\.pch\): .*/\1/p' | sort -u)
  {
    "$compiler" --version
    stat -L -c '%n %s %Y %Z' "$(command -v "$compiler")"
    [ ${#pchs[@]} = 0 ] || ninja -C "$folder" -t deps "${pchs[@]}" | sed -n 's|^ *\(/.*\)|\1|p' | sort -u |
      xargs -r -d '\n' sha1sum
  } | sha1sum | cut -d' ' -f1
}

# system_headers FOLDER: each header of the system that something in the folder was compiled from, with its size, date
# and change time. An upgrade may give a header an older date than what was compiled from it, which ninja takes for
# unchanged; replacing a file always moves its change time.
system_headers() {
  ninja -C "$1" -t deps | sed -n 's|^ *\(/.*\)|\1|p' | grep -v "^$PWD/" | sort -u |
    xargs -r -d '\n' stat -L -c '%s %Y %Z %n' 2>/dev/null || true
}

# build PRESET [TARGET...]: when the toolchain or a header of the system has changed under the folder, its precompiled
# headers, and with them everything compiled, are made again.
build() {
  local preset=$1 folder=build/$1 saved now headers status=0
  shift
  step "Building ($preset)"
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
  saved=$folder/toolchain.fingerprint
  headers=$folder/system_headers.list
  now=$(toolchain_fingerprint "$folder")
  # A folder built before it kept a fingerprint may already be out of step.
  if [ "$now" != "$(cat "$saved" 2>/dev/null)" ] ||
    { [ -f "$headers" ] && ! sed 's/^[^ ]* [^ ]* [^ ]* //' "$headers" | xargs -r -d '\n' stat -L -c '%s %Y %Z %n' 2>/dev/null |
      cmp -s - "$headers"; }; then
    if [ -n "$(find "$folder" \( -name '*.pch' -o -name '*.o' \) -print -quit)" ]; then
      echo "The compiler or the system's headers have changed: compiling everything again."
      find "$folder" \( -name '*.pch' -o -name '*.o' \) -delete
    fi
    echo "$now" >"$saved"
  fi
  ninja -C "$folder" "$@" || status=$?
  # The new precompiled headers may hold other headers.
  if [ "$status" = 0 ]; then
    toolchain_fingerprint "$folder" >"$saved"
    system_headers "$folder" >"$headers"
  fi
  return "$status"
}
