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

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  step "Building ($preset)"
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
  ninja -C "build/$preset" "$@"
}
