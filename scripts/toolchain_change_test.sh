#!/usr/bin/env bash
# toolchain_change_test.sh: builds a small project with a precompiled header through the build function of
# scripts/common.sh, then changes a header that stands for a system one, keeping its date as an upgrade may, and
# changes the compiler. Each time the next build must make the precompiled header again rather than fail on it. A
# system header outside the precompiled one, changed with an old date, must be compiled from again too.
set -euo pipefail
common=$(readlink -f scripts/common.sh)
project=$(mktemp -d)
outside=$(mktemp -d)
trap 'rm -rf "$project" "$outside"' EXIT
fail() {
  echo "$1" >&2
  exit 1
}

cd "$project"
mkdir system src
printf '#!/bin/sh\nexec clang++-16 "$@"\n' >compiler
chmod +x compiler
# The precompiled header holds a standard header too, as the project's do: without one, clang 16 was seen to take the
# changed header without a word.
cat >CMakeLists.txt <<TEXT
cmake_minimum_required(VERSION 3.25)
project(Probe LANGUAGES CXX)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_library(headers OBJECT src/empty.cpp)
target_include_directories(headers SYSTEM PUBLIC $project/system)
target_precompile_headers(headers PUBLIC <probe_system.h> <vector>)
add_executable(probe src/main.cpp)
target_include_directories(probe SYSTEM PRIVATE $outside)
target_link_libraries(probe PRIVATE headers)
target_precompile_headers(probe REUSE_FROM headers)
TEXT
cat >CMakePresets.json <<TEXT
{"version": 3, "configurePresets": [{"name": "probe", "generator": "Ninja", "binaryDir": "\${sourceDir}/build/probe",
  "cacheVariables": {"CMAKE_CXX_COMPILER": "$project/compiler"}}]}
TEXT
: >src/empty.cpp
printf '#include <other_system.h>\nint main() { return Probe() + Other(); }\n' >src/main.cpp
other() {
  printf 'inline int Other() { return %s; }\n' "$1" >"$outside/other_system.h"
  touch -d 2020-01-01 "$outside/other_system.h"
}
other 0
upgrade() {
  printf '#pragma once\n// %s\ninline int Probe() { return 0; }\n' "$1" >system/probe_system.h
  touch -d 2020-01-01 system/probe_system.h
  touch src/main.cpp
}
# shellcheck source=/dev/null
source "$common"
upgrade first
build probe >/dev/null || fail "the first build failed"

upgrade "a later version"
build probe >log 2>&1 || { cat log >&2; fail "the build failed after a system header changed"; }
./build/probe/probe || fail "the program built after the header changed does not run"

printf '#!/bin/sh\n# a later version\nexec clang++-16 "$@"\n' >compiler
build probe >log 2>&1 || { cat log >&2; fail "the build failed after the compiler changed"; }
grep -q 'cmake_pch.hxx.pch' log || fail "the precompiled header was kept after the compiler changed"

other 7
build probe >log 2>&1 || { cat log >&2; fail "the build failed after a system header outside the precompiled one changed"; }
status=0
./build/probe/probe || status=$?
[ "$status" = 7 ] || fail "a system header outside the precompiled one changed with an old date, and was not compiled from"

build probe >log 2>&1
grep -q 'no work to do' log || { cat log >&2; fail "an unchanged build did work"; }
echo "1 passed, 0 failed"
