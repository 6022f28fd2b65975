#!/usr/bin/env bash
# floors_test.sh FLOOR...: the folders of src/ stand on floors, named here bottom to top, and each sees only itself and
# those below it. Every include of a source file under src/ must point to its own floor or a lower one (as the compiler
# finds it: beside the file or from the include root, through "." and ".."), no include may go through a macro of ours,
# and no link may stand under src/. So must every namespace that it opens or names (`namespace X`, `X::`, outside
# comments and string literals), for a forward declaration or a name that comes through another header leans on the
# higher floor as much as an include does. Everything in src/ must stand on a floor, and docs/architecture.md must name
# the same floors in the same order. Each offence is printed as `file:line: floor -> higher floor (what points there)`.
# Run from the project's root; needs no build.
set -euo pipefail

# scan ROOT FLOOR...: prints the offences of the tree at ROOT; fails if there are any.
scan() {
  local root=$1
  shift
  local floors="$*" offences
  offences=$(
    cd "$root"
    find src -mindepth 1 -maxdepth 1 | sort | while read -r entry; do
      [ -d "$entry" ] && [[ " $floors " == *" ${entry#src/} "* ]] ||
        echo "$entry: no floor (WUFFET_GAME_FLOORS in cmake/targets.cmake)"
    done
    find src -type l | sort | sed 's/$/: a link, which may lead to any floor/'
    documented=$(sed -n 's/^Floors, bottom to top: \(.*\)\.$/\1/p' docs/architecture.md | sed 's/, / /g')
    if [ -z "$documented" ]; then
      echo "docs/architecture.md: no line \"Floors, bottom to top: ${floors// /, }.\""
    elif [ "$documented" != "$floors" ]; then
      echo "docs/architecture.md: its line \"Floors, bottom to top: ...\" names \"$documented\", not \"$floors\""
    fi
    sources=$(find src -type f -regextype posix-extended -regex '.*\.(h|hh|hpp|hxx|inl|ipp|inc|c|cc|cpp|cxx)' | sort)
    # The macros that our own files define: an include through one of them leads where the check cannot follow.
    macros=$(echo "$sources" | xargs -r sed -n 's/^[ \t]*#[ \t]*define[ \t]\{1,\}\([A-Za-z_][A-Za-z0-9_]*\).*/\1/p' | sort -u)
    echo "$sources" | awk -v floors="$floors" -v macros="${macros//$'\n'/ }" "$awk_scan"
  )
  [ -z "$offences" ] || {
    echo "$offences"
    return 1
  }
}

# Reads the file names on its input. A line's code is what is left once comments and string and character literals are
# taken out; a block comment runs on across lines.
read -r -d '' awk_scan <<'AWK' || true
BEGIN {
  count = split(floors, names, " ")
  for (i = 1; i <= count; i++) rank[names[i]] = i
  alternatives = names[1]
  for (i = 2; i <= count; i++) alternatives = alternatives "|" names[i]
  named = "(^|[^A-Za-z0-9_])(" alternatives ")[ \t]*::|namespace"
  count = split(macros, names, " ")
  for (i = 1; i <= count; i++) ours[names[i]] = 1
}
function code(text,    out, at, token, rest, delimiter, end) {
  out = ""
  if (inComment) {
    at = index(text, "*/")
    if (!at) return ""
    text = substr(text, at + 2)
    inComment = 0
  }
  # Digit separators, as in 10'000, are not quotes.
  while (index(text, "'") && match(text, /[0-9][0-9A-Fa-f]*'[0-9A-Fa-f]/)) text = substr(text, 1, RSTART + RLENGTH - 3) substr(text, RSTART + RLENGTH - 1)
  while (match(text, /"|'|\/\/|\/\*/)) {
    token = substr(text, RSTART, RLENGTH)
    out = out substr(text, 1, RSTART - 1) " "
    rest = substr(text, RSTART + RLENGTH)
    if (token == "//") return out
    if (token == "/*") {
      at = index(rest, "*/")
      if (!at) { inComment = 1; return out }
      text = substr(rest, at + 2)
    } else if (token == "\"" && RSTART > 1 && substr(text, RSTART - 1, 1) == "R" && match(rest, /^[^(]*\(/)) {
      delimiter = ")" substr(rest, 1, RLENGTH - 1) "\""
      end = index(rest, delimiter)
      if (!end) return out
      text = substr(rest, end + length(delimiter))
    } else if (token == "\"" ? match(rest, /^([^"\\]|\\.)*"/) : match(rest, /^([^'\\]|\\.)*'/)) {
      text = substr(rest, RLENGTH + 1)
    } else {
      return out
    }
  }
  return out text
}
# A path with its "." and ".." steps taken.
function normalized(path,    parts, count, kept, i, out) {
  count = split(path, parts, "/")
  split("", kept)
  n = 0
  for (i = 1; i <= count; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == ".." && n > 0 && kept[n] != "..") n--
    else kept[++n] = parts[i]
  }
  out = kept[1]
  for (i = 2; i <= n; i++) out = out "/" kept[i]
  return out
}
# The floor that an include's path leads to from the include root, or "" where it leads to none.
function floorOf(path) {
  path = normalized(path)
  sub(/^src\//, "", path)
  if (path !~ /\//) return ""
  sub(/\/.*/, "", path)
  return path
}
function offence(line, floor, what, key) {
  key = line SUBSEP floor
  if (key in told) return
  told[key] = 1
  printf "%s:%d: %s -> %s (%s)\n", file, line, home, floor, what
}
{
  file = $0
  home = file
  sub(/^src\//, "", home)
  sub(/\/.*/, "", home)
  if (!(home in rank)) next
  inComment = 0
  split("", told)
  number = 0
  folder = file
  sub(/\/[^\/]*$/, "", folder)
  while ((getline text < file) > 0) {
    number++
    # A line continued with a backslash is one line.
    while (text ~ /\\$/ && (getline more < file) > 0) {
      number++
      text = substr(text, 1, length(text) - 1) more
    }
    directive = text
    gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", directive)
    if (match(directive, /^[ \t]*#[ \t]*include/)) {
      rest = substr(directive, RSTART + RLENGTH)
      if (!match(rest, /^[ \t]*("[^"]*"|<[^>]*>)/)) {
        # A library's own macro, as FT_FREETYPE_H, names one of its headers.
        sub(/^[ \t]+/, "", rest)
        sub(/[^A-Za-z0-9_].*/, "", rest)
        if (rest in ours) printf "%s:%d: an include through a macro of ours (%s), which the check cannot follow\n", file, number, rest
        continue
      }
      path = substr(rest, RSTART, RLENGTH)
      sub(/^[ \t]*["<]/, "", path)
      sub(/[">]$/, "", path)
      # A quoted include is looked for beside the file first, then from the include root.
      target = floorOf(path)
      if (!(target in rank && rank[target] > rank[home]) && rest ~ /^[ \t]*"/) target = floorOf(folder "/" path)
      if (target in rank && rank[target] > rank[home]) offence(number, target, path)
      continue
    }
    # Only a block comment carries over to the next line, so a line that names no floor and starts none needs no more.
    if (!inComment && !index(text, "/*") && text !~ named) continue
    text = code(text)
    if (text !~ named) continue
    left = ""
    rest = text
    while (match(rest, /namespace[ \t]+[A-Za-z_][A-Za-z0-9_]*|[A-Za-z_][A-Za-z0-9_]*[ \t]*::/)) {
      found = substr(rest, RSTART, RLENGTH)
      left = left substr(rest, 1, RSTART - 1)
      rest = substr(rest, RSTART + RLENGTH)
      # In a::world::b, world is a namespace inside a, not the floor.
      nested = left ~ /[A-Za-z0-9_>][ \t]*::[ \t]*$/
      left = left found
      floor = found
      if (found ~ /^namespace[ \t]/) {
        sub(/^namespace[ \t]+/, "", floor)
        what = "namespace " floor
      } else {
        sub(/[ \t]*::$/, "", floor)
        if (nested) continue
        what = floor "::"
        if (match(rest, /^[ \t]*[A-Za-z_~][A-Za-z0-9_]*/)) what = what substr(rest, RSTART, RLENGTH)
        gsub(/[ \t]/, "", what)
      }
      if (floor in rank && rank[floor] > rank[home]) offence(number, floor, what)
    }
  }
  close(file)
}
AWK

# A tree made to fail, so that a check that sees nothing fails too.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
mkdir -p "$probe"/src/{low,high,stray} "$probe"/docs
echo 'Floors, bottom to top: low, high.' >"$probe"/docs/architecture.md
cat >"$probe"/src/low/low.h <<'TEXT'
#pragma once
#include <vector>
#include "high/high.h"
#include <high/other.h>
namespace high { class Gift; }
// high::Gift is named in a comment, /* and */ do not start one here.
/* Nor in a block
   high::Gift
*/ int n = 10'000; char quote = '"'; const char* text = "high::Gift \" high::Gift"; auto raw = R"x(high::Gift)x";
namespace low {
int Count(high::Gift& gift);
void Keep(other::high::Gift& gift);
}
#include "../high/relative.h"
#include "low/../high/around.h"
#/**/include "high/commented.h"
#include \
  "high/continued.h"
#define WHERE "high/high.h"
#include WHERE
#include FT_FREETYPE_H
#include "low.h"
TEXT
echo '#include "high/high.h"' >"$probe"/src/low/more.inl
: >"$probe"/src/stray.h
ln -s ../high "$probe"/src/low/link
cat >"$probe"/src/high/high.h <<'TEXT'
#include "low/low.h"
namespace high { low::Thing* thing; }
TEXT
: >"$probe"/src/stray/stray.h
expected='src/stray: no floor (WUFFET_GAME_FLOORS in cmake/targets.cmake)
src/stray.h: no floor (WUFFET_GAME_FLOORS in cmake/targets.cmake)
src/low/link: a link, which may lead to any floor
docs/architecture.md: its line "Floors, bottom to top: ..." names "low high", not "engine low high"
src/low/low.h:3: low -> high (high/high.h)
src/low/low.h:4: low -> high (high/other.h)
src/low/low.h:5: low -> high (namespace high)
src/low/low.h:11: low -> high (high::Gift)
src/low/low.h:14: low -> high (../high/relative.h)
src/low/low.h:15: low -> high (low/../high/around.h)
src/low/low.h:16: low -> high (high/commented.h)
src/low/low.h:18: low -> high (high/continued.h)
src/low/low.h:20: an include through a macro of ours (WHERE), which the check cannot follow
src/low/more.inl:1: low -> high (high/high.h)'
if found=$(scan "$probe" engine low high); then
  echo "a tree with upward includes passed the check" >&2
  exit 1
fi
if [ "$found" != "$expected" ]; then
  printf 'in a tree made to fail, the check found\n%s\n\nrather than\n%s\n' "$found" "$expected" >&2
  exit 1
fi

if ! scan . "$@"; then
  echo "Each floor may include and name only itself, those below it and the engine. Where a lower floor must reach a" \
    "higher one, the lower owns an event, a hook or an interface that the higher fills in its Install." >&2
  exit 1
fi
echo "every include points downwards"
