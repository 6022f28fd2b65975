#!/usr/bin/env bash
# Tries to lose saves and to break or trap the game. Run by ./check --soak after the release, sanitize and fuzz builds.
#
#   saves   plays a journey from an empty data folder once, listing its writes and keeping a copy of the data folder as
#           it lies before each: what a kill before that write leaves, as a dozen real kills confirm byte for byte. Each
#           copy before a write that moves a creature, an egg or a box is started and played a little; the game is also
#           killed at random moments, made to fail one write, and to fail every write from some point on, mostly from
#           kept copies and a few times from empty. It is also ended by a signal, after which every record that
#           closing saves must be on disk as the game held it then (the creature's place and the rest of its record,
#           the wallet, the home when a baby was out, the preferences), as closing the window saves them; and a second
#           game started on its folder must refuse, and write, rename or remove no file there. After each, every file
#           must read and each of the thirty creatures must be somewhere, and in one place only (the census, which
#           must leave the folder as it was); a sample plays on to the journey's end. Then each save file of the
#           finished journey is damaged in turn, in every way below: the game must start and play, and only that
#           record may change. Damaged after a start, which keeps a good copy of each record, and play on from there
#           to the journey's end, nothing may be lost at all; damaged before any, only what that record held, and the
#           census must see a FIFO or a link to a device as damage. The reward for rating the game, which the journey never meets, is played for at Home once, and
#           again after a kill before each of its writes: it may be paid once at most.
#   monkey  random play in every scene and several seeds under the sanitizers, then the way home by finger.
#   fuzz    each fuzz target for a while.
#
# The settings below can be set from outside, e.g. SOAK_PARTS=saves SOAK_KILLS=10 ./check --soak.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

journey=${SOAK_JOURNEY:-everything}
parts=${SOAK_PARTS:-saves monkey fuzz}
kills=${SOAK_KILLS:-100}
# Every how manieth of the writes that move something is started from its kept copy.
kill_every=${SOAK_KILL_EVERY:-1}
# How many of the kills from kept copies play on to the journey's end, and of each other kind of case.
play_ons=${SOAK_PLAY_ONS:-12}
other_play_ons=${SOAK_OTHER_PLAY_ONS:-4}
# How many real kills from empty are compared with the kept copies, and how many writes fail from kept copies.
sames=${SOAK_SAMES:-12}
fails=${SOAK_FAILS:-100}
fail_from_count=${SOAK_FAIL_FROM:-30}
# How many runs have one file become unwritable for good, are ended by a signal, and meet a second game on their folder.
blocks=${SOAK_BLOCKS:-30}
signals=${SOAK_SIGNALS:-12}
seconds_games=${SOAK_SECOND_GAMES:-3}
# How many of each kind of failure begin from empty, for a process that has lived through the whole journey until then.
from_empty=${SOAK_FROM_EMPTY:-3}
# How many writes after a failure the process is killed, and the longest wait before a random kill, in seconds.
fail_for=${SOAK_FAIL_FOR:-20}
moment_most=${SOAK_MOMENT_MOST:-8}
# latin1: one Latin-1 byte; deep: arrays nested 65 deep; range: the values that the game counts or indexes with, out of
# their range (in the wallet, a negative balance); fifo, zeros: a FIFO, or a link to /dev/zero, in the file's place.
damages=${SOAK_DAMAGES-truncated garbage empty types latin1 utf16 deep range fifo zeros}
monkey_events=${SOAK_MONKEY_EVENTS:-200000}
monkey_seeds=(${SOAK_MONKEY_SEEDS:-1 2 3})
# Where the monkey starts: a scene, and what to do there first. The minigames open on top of their islands.
IFS=';' read -r -a monkey_places <<<"${SOAK_MONKEY_PLACES:-Jungle;Desert;Ice;Fairytale;Home;Tutorial;Jungle walk -12 74;Jungle walk 42 75;Jungle journey raft;Jungle journey bridge;Jungle journey matching;Jungle journey wardrobe}"
fuzz_seconds=${SOAK_FUZZ_SECONDS:-300}
jobs=${SOAK_JOBS:-3}
# Memory in use at Home, with nothing open, that a run may hold beyond a fresh start on the saves that it leaves, before
# it counts as growing with play: what the saves hold (houses, creatures, clothes) is the same in both. The resident
# set is no measure of it here: under the sanitizers the allocator holds on to most of what was ever freed, so that it
# follows the most that a run ever had open at once.
growth_limit_mib=${SOAK_GROWTH_MIB:-16}

release=build/release/playtest
sanitized=build/sanitize/playtest
work=${SOAK_WORK:-$(mktemp -d /tmp/soak.XXXXXX)}
mkdir -p "$work"
# Each case runs in a process of its own and must write its verdict where this run counts them.
export SOAK_WORK=$work
export work journey release sanitized growth_limit_mib

# The files that hold where creatures, eggs and boxes are: the basket, the houses with their robots and gifts, the islands.
moving_files='^(CharacterData|HomeIslandData|[A-Za-z]+_IslandData)_saved\.json$'

pass() { echo "pass $*" >>"$work/results"; }
fail() { echo "FAIL $*" >>"$work/results"; }

# play FOLDER LOG [PLAYTEST OPTION...] < script: the game's exit status. The wall clock starts at $now, if it is set.
play() {
  local folder=$1 log=$2
  shift 2
  "$release" --data "$folder" ${now:+--now "$now"} "$@" >"$log" 2>&1
}

# clock LOG [N]: the wall clock as write N, or else the last write, of that run began
# Only whole lines count: a process killed from outside may leave its last line cut short.
clock() {
  grep -E "^write ${2:-[0-9]+}: [^ ]+ [0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}$" "$1" | tail -n 1 |
    cut -d' ' -f4- || :
}

# census NAME FOLDER: whether every file reads and every creature is somewhere. The census only reads the folder,
# which must be as it was after it, by name, inode, size, time of change and bytes.
census() {
  local name=$1 folder=$2 before changed
  before=$(folder_state "$folder")
  if ! echo census | play "$folder" "$work/$name.census.log"; then
    fail "$name: the census failed: $(tail -n 3 "$work/$name.census.log" | tr '\n' ' ')"
    return 1
  fi
  changed=$(diff <(echo "$before") <(folder_state "$folder") | awk '/^[<>]/ { print $2 }' | sort -u | xargs)
  [ -z "$changed" ] || { fail "$name: the census wrote, renamed or removed $changed"; return 1; }
}

# rating_start FOLDER: the finished journey's saves in a store that asks to be rated, from the wall clock of its end
rating_start() {
  cp -r "$work/finished/." "$1"
  printf 'rating: {ifButtShow: true, buttCloseCountdown: 3}\n' >"$1/settings.yaml"
  now=$(clock "$work/writes")
}

# rated NAME FOLDER: plays for the rating reward at Home; the census must pass and find the reward paid
rated() {
  if ! printf 'journey start\njourney home\njourney rating\ncensus\n' | play "$2" "$work/$1.census.log" --log-writes; then
    fail "$1: the rating failed: $(tail -n 3 "$work/$1.census.log" | tr '\n' ' ')"
    return 1
  fi
  grep -q 'the rating reward is paid' "$work/$1.census.log" || { fail "$1: the rating reward was not paid"; return 1; }
}

# rating_diamonds LOG: the diamonds that the census found in the wallet
rating_diamonds() { grep -o 'The wallet holds [0-9]* diamonds' "$1" | tail -n 1 | cut -d' ' -f4; }

# How the journey goes on from saves. The first run's journey cannot begin again once it is done; from there, going
# home stands for the rest of the game.
resume_script() {
  local folder=$1
  if [ "$journey" = tutorial ] && grep -q '"tutorialCompleted":true' "$folder/AchievementData_saved.json" 2>/dev/null; then
    printf 'journey start\njourney home\ncensus\n'
  else
    printf 'journey %s\ncensus\n' "$journey"
  fi
}

# after NAME FOLDER PLAYS-ON [NOTE]: the checks after a kill or failed writes. The game then plays a little, or on to
# the journey's end, and the files must still read and hold every creature.
after() {
  local name=$1 folder=$2 script=$'journey home\nmonkey 100\njourney home\ncensus'
  census "$name" "$folder" || return 1
  [ "$3" = 0 ] || script=$(resume_script "$folder")
  # Once the first run is over, the creature must start where it can walk.
  if grep -q '"tutorialCompleted":true' "$folder/AchievementData_saved.json" 2>/dev/null; then
    case $script in
      journey\ home*) script=$'journey start\nashore\n'$script ;;
      journey\ start*) script=$'journey start\nashore\n'${script#journey start$'\n'} ;;
    esac
  fi
  if ! echo "$script" | play "$folder" "$work/$name.resume.log"; then
    fail "$name: could not play on: $(tail -n 2 "$work/$name.resume.log" | tr '\n' ' ')"
    return 1
  fi
  census "$name.again" "$folder" && pass "$name${4:+ ($4)}"
}

# same FOLDER N: whether a real kill before write N left the files that the reference run kept then, byte for byte
# but for the data folder's path, which the wallet holds (the folders' names are as long)
same() {
  local folder=$1 copy=$work/kept/$2 file
  # A pending file is named after its process and is cleared away at the next start.
  [ "$(ls -A "$folder" | grep -v '\.pending$')" = "$(ls -A "$copy" | grep -v '\.pending$')" ] || return 1
  for file in $(ls -A "$folder" | grep -v '\.pending$'); do
    cmp -s <(LC_ALL=C sed "s|$folder|$work/finished|g" "$folder/$file") "$copy/$file" || return 1
  done
}

# faulty NAME FOLDER OPTION N: plays on from the folder with that fault at write N of this run, killed some writes
# later; the file whose write failed is its note
faulty() {
  local name=$1 folder=$2 status
  resume_script "$folder" | play "$folder" "$work/$name.log" --log-writes "$3" "$4" --kill-before-write $(($4 + fail_for))
  status=$?
  [ "$status" = 137 ] || [ "$status" = 0 ] || { fail "$name: ended with $status"; return 1; }
  grep -m1 "^write $4: " "$work/$name.log" | cut -d' ' -f3 || echo "the journey ended before write $4"
}

# One case, in a process of its own so that cases can run side by side. A case that names a kept write K begins from
# the data folder as it lay before that write, and from the wall clock then; 0 from empty.
run_case() {
  local kind=$1 name folder status note now=
  name=$(IFS=-; echo "$*" | tr '/ ' '__')
  folder="$work/$name"
  [ "$kind" != same ] || folder=$work/$(printf 'same%04d' "$2")
  rm -rf "$folder" && mkdir -p "$folder"
  case $kind in kill | moment | fail | failfrom | blocked | signal | second)
    [ "$2" = 0 ] || { cp -r "$work/kept/$2/." "$folder" && now=$(clock "$work/writes" "$2"); } ;;
  esac
  case $kind in
    same)  # same N: a real kill before write N from empty, compared with its kept copy
      echo "journey $journey" | play "$folder" "$work/$name.log" --kill-before-write "$2"
      status=$?
      [ "$status" = 137 ] || { fail "$name: ended with $status before the write"; return 1; }
      same "$folder" "$2" || { fail "$name: the files differ from those kept before write $2"; return 1; }
      now=$(clock "$work/writes" "$2")
      after "$name" "$folder" 0 "as kept"
      ;;
    kill)  # kill K PLAYS-ON
      after "$name" "$folder" "$3"
      ;;
    moment)  # moment K SECONDS PLAYS-ON: killed from outside that long after the start
      resume_script "$folder" | timeout -s KILL "$3" "$release" --data "$folder" ${now:+--now "$now"} --log-writes \
        >"$work/$name.log" 2>&1
      # Killed, or done before the moment; anything else is the game's own failure.
      status=$?
      [ "$status" = 137 ] || [ "$status" = 0 ] || { fail "$name: ended with $status before it was killed"; return 1; }
      [ -z "$(clock "$work/$name.log")" ] || now=$(clock "$work/$name.log")
      after "$name" "$folder" "$4"
      ;;
    fail | failfrom)  # fail K N PLAYS-ON: write N of this run fails; failfrom: it and every later one
      note=$(faulty "$name" "$folder" "$([ "$kind" = fail ] && echo --fail-write || echo --fail-writes-from)" "$3") ||
        return 1
      [ -z "$(clock "$work/$name.log")" ] || now=$(clock "$work/$name.log")
      after "$name" "$folder" "$4" "$note"
      ;;
    blocked)  # blocked K N PLAYS-ON: from write N of this run on, the file of that write cannot be written for good
      note=$(faulty "$name" "$folder" --block-file-at-write "$3") || return 1
      # The other records are still saved: when the run lasted the writes that it was given after the block, some
      # were of another record, and not all tries of the blocked one.
      if [ "$(awk -v n="$3" '$1 == "write" && $2 + 0 > n' "$work/$name.log" | wc -l)" -ge $((fail_for - 1)) ] &&
        ! awk -v n="$3" -v f="$note" '$1 == "write" && $2 + 0 > n && $3 != f && $3 != "saves.journal" &&
          $3 !~ /\.good$/ { found = 1 } END { exit !found }' "$work/$name.log"; then
        fail "$name: nothing but $note was written after it was blocked"
        return 1
      fi
      [ -z "$(clock "$work/$name.log")" ] || now=$(clock "$work/$name.log")
      after "$name" "$folder" "$4" "$note for good"
      ;;
    signal)  # signal K SECONDS SIGNAL: ended by that signal that long after the start, it must close as by its window
      resume_script "$folder" | timeout --preserve-status -s "$4" "$3" "$release" --data "$folder" ${now:+--now "$now"} \
        --log-writes >"$work/$name.log" 2>&1
      status=$?
      [ "$status" = 0 ] || { fail "$name: ended with $status, not closed"; return 1; }
      closed_place "$name" "$folder" || return 1
      [ -z "$(clock "$work/$name.log")" ] || now=$(clock "$work/$name.log")
      after "$name" "$folder" 0 "closed by $4"
      ;;
    second)  # second K I: a second game started on the folder of a running one must refuse, and touch nothing
      echo 'wait 100000' | "$release" --data "$folder" ${now:+--now "$now"} --log-writes >"$work/$name.first.log" 2>&1 &
      local first=$! before after written
      sleep 3
      before=$(folder_state "$folder")
      written=$(grep -c '^write ' "$work/$name.first.log")
      printf 'journey start\nmonkey 200\n' | play "$folder" "$work/$name.log"
      status=$?
      after=$(folder_state "$folder")
      # What the first game wrote meanwhile is its own: the files that its log names, and its pending files.
      local own
      own=$(tail -n +$((written + 1)) "$work/$name.first.log" | awk '$1 == "write" { print "./" $3 }')
      kill -KILL "$first" 2>/dev/null
      wait "$first" 2>/dev/null
      [ "$status" = 1 ] && grep -q 'another game is using the data folder' "$work/$name.log" ||
        { fail "$name: a second game on the folder ended with $status: $(tail -n 1 "$work/$name.log")"; return 1; }
      local changed
      changed=$(diff <(echo "$before") <(echo "$after") | awk '/^[<>]/ { print $2 }' | sort -u |
        grep -vxF -f <(echo "$own") | grep -v "\.$first-[0-9]*\.pending$" | xargs)
      [ -z "$changed" ] || { fail "$name: the refused game wrote, renamed or removed $changed"; return 1; }
      after "$name" "$folder" 0 "refused"
      ;;
    rating)  # rating N: a kill before write N of the rating's run, then the rating played for again
      rating_start "$folder"
      printf 'journey start\njourney home\njourney rating\n' | play "$folder" "$work/$name.log" --kill-before-write "$2"
      status=$?
      [ "$status" = 137 ] || { fail "$name: ended with $status before the write"; return 1; }
      rated "$name" "$folder" || return 1
      local paid
      paid=$(rating_diamonds "$work/$name.census.log")
      [ "$paid" -le "$(cat "$work/rating/diamonds")" ] ||
        { fail "$name: the rating reward was paid twice: $paid diamonds, against $(cat "$work/rating/diamonds")"; return 1; }
      pass "$name ($paid diamonds, against $(cat "$work/rating/diamonds") without the kill)"
      ;;
    damage)  # damage FILE HOW COPIES [FROM]
      damage "$name" "$folder" "$2" "$3" "$4" "${5:-}"
      ;;
    monkey)  # monkey SEED COUNT SCENE [COMMAND...]
      monkey "$name" "$folder" "$2" "$3" "$4" "${*:5}"
      ;;
    fuzz)  # fuzz PROGRAM
      fuzz "$name" "$2"
      ;;
  esac && rm -rf "$folder"
}

# folder_state FOLDER: each file of the folder by name, with its kind, inode, size, time of change and bytes' digest,
# so that any write, rename or removal shows
folder_state() {
  (cd "$1" && find . -mindepth 1 -printf '%p %y %i %s %T@\n' | sort &&
    find . -mindepth 1 -type f -exec sha256sum {} + | awk '{ print $2, $1 }' | sort)
}

# quit_holding NAME WHAT: what the game noted that it held of a record as it quit
quit_holding() { grep -E "^[0-9.]+ quit holding $2 \\{" "$work/$1.log" | tail -n 1 | cut -d' ' -f5-; }

# closed_place NAME FOLDER: whether a game that noted its quit saved every record that closing saves as the game held
# it then: always the preferences; with the creature's place, that place, the rest of the creature's record and the
# wallet; and the home when a baby was out. Closing saves no island.
closed_place() {
  local name=$1 folder=$2 quit scene x y z held wallet
  # A run that ended before the signal has nothing to compare.
  grep -qE '^[0-9.]+ quit( in |$)' "$work/$name.log" || return 0
  held=$(quit_holding "$name" preferences)
  if ! jq -e --slurpfile after <(cat "$folder/preferences.json" 2>/dev/null || echo '{}') '. == $after[0]' \
    <<<"${held:-null}" >/dev/null 2>&1; then
    fail "$name: closing saved other preferences than the game held as it quit: ${held:-none} against $(cat "$folder/preferences.json" 2>&1)"
    return 1
  fi
  held=$(quit_holding "$name" home)
  if [ -n "$held" ] && ! cmp -s <(jq -S . <<<"$held") <(jq -S . "$folder/HomeIslandData_saved.json" 2>&1); then
    fail "$name: closing saved another home than the game held as it quit: $(diff <(jq -S . <<<"$held") \
      <(jq -S . "$folder/HomeIslandData_saved.json" 2>&1) | head -n 6 | tr '\n' ' ')"
    return 1
  fi
  quit=$(grep -E '^[0-9.]+ quit in [^ ]+ at -?[0-9.]+ -?[0-9.]+ -?[0-9.]+$' "$work/$name.log" | tail -n 1)
  [ -n "$quit" ] || return 0
  read -r _ _ _ scene _ x y z <<<"$quit"
  jq -e --arg scene "$scene" --argjson x "$x" --argjson y "$y" --argjson z "$z" '
    def near(a; b): (a - b) as $d | ($d < 0.01 and $d > -0.01);
    .playerData | .lastScene == $scene and near(.lastSeenPosition.x; $x) and near(.lastSeenPosition.y; $y) and
      near(.lastSeenPosition.z; $z)' "$folder/CharacterData_saved.json" >/dev/null 2>&1 || {
    fail "$name: closed in $scene at $x $y $z, the creature's place saved is $(jq -c .playerData "$folder/CharacterData_saved.json" 2>&1)"
    return 1
  }
  held=$(quit_holding "$name" character)
  if ! jq -e --argjson held "${held:-null}" 'del(.playerData) == $held' "$folder/CharacterData_saved.json" >/dev/null 2>&1; then
    fail "$name: closing saved another basket, clothes or calendar than the game held as it quit: ${held:-none} against $(jq -c 'del(.playerData)' "$folder/CharacterData_saved.json" 2>&1)"
    return 1
  fi
  # The wallet's stream ends with its diamonds and keys, each four bytes, and one byte that closes it.
  held=$(quit_holding "$name" wallet)
  wallet=$(od -An -v -t d4 -j $(($(stat -c %s "$folder/CharacterWalletData_saved" 2>/dev/null || echo 9) - 9)) -N 8 \
    "$folder/CharacterWalletData_saved" 2>/dev/null | xargs)
  [ -n "$held" ] && [ "$wallet" = "$(jq -r '"\(.diamondCount) \(.keyCount)"' <<<"$held")" ] || {
    fail "$name: closing saved another wallet than the game held as it quit: ${held:-none} against ${wallet:-none} (diamonds, keys)"
    return 1
  }
}

# kept BEFORE AFTER: whether a record that was not damaged kept what it held. The creature moves and the
# preferences gain keys in play; the basket and the houses are judged by the census, for play may move creatures
# between them; the wallet holds its folder's path, so it is judged by play alone.
kept() {
  case $(basename "$1") in
    CharacterWalletData_saved | CharacterData_saved.json | HomeIslandData_saved.json) return 0 ;;
    preferences.json) jq -e --slurpfile after "$2" 'to_entries | all(.value == $after[0][.key])' "$1" >/dev/null ;;
    *) cmp -s <(jq -S . "$1") <(jq -S . "$2") ;;
  esac
}

# same_values A B: whether two regular files hold the same, byte for byte or, in JSON, value for value
same_values() {
  [ -f "$1" ] && [ -f "$2" ] && { cmp -s "$1" "$2" || { [[ $1 == *.json ]] && cmp -s <(jq -S . "$1" 2>/dev/null) <(jq -S . "$2" 2>/dev/null); }; }
}

# damage NAME FOLDER FILE HOW COPIES [FROM]: the finished journey's saves with one file damaged, before any start
# (COPIES 0), or after a start that keeps good copies of the records and play on from there to the journey's end
# (COPIES 1): from the saves kept before write FROM, one that the file has, so that the file changes after that start
# and a good copy kept by the start alone would be older than it
damage() {
  local name=$1 folder=$2 file=$3 how=$4 copies=$5 from=${6:-} size other lost
  if [ "$copies" = 1 ]; then
    cp -r "$work/kept/$from/." "$folder"
    now=$(clock "$work/writes" "$from")
    if ! printf 'journey start\nwait 1\n' | play "$folder" "$work/$name.first.log"; then
      fail "$name: did not start before the damage: $(tail -n 2 "$work/$name.first.log" | tr '\n' ' ')"
      return 1
    fi
    [[ $file != *_saved* ]] || [ ! -f "$folder/$file" ] || [ -f "$folder/$file.good" ] ||
      { fail "$name: the start kept no good copy"; return 1; }
    if ! resume_script "$folder" | play "$folder" "$work/$name.on.log" --log-writes; then
      fail "$name: did not play on before the damage: $(tail -n 2 "$work/$name.on.log" | tr '\n' ' ')"
      return 1
    fi
    [ -z "$(clock "$work/$name.on.log")" ] || now=$(clock "$work/$name.on.log")
    [ -e "$folder/$file" ] || { pass "$name (no such file)"; return 0; }
  else
    cp -r "$work/finished/." "$folder"
  fi
  cp "$folder/$file" "$work/$name.sound"
  size=$(stat -c %s "$folder/$file")
  case $how in
    truncated) truncate -s $((size / 2)) "$folder/$file" ;;
    empty) : >"$folder/$file" ;;
    garbage) head -c "$size" /dev/urandom >"$folder/$file" ;;
    types)
      if [[ $file == *.json ]]; then
        jq -c 'walk(if type == "number" then "7" elif type == "string" then 7 elif type == "boolean" then [] else . end)' \
          "$work/$name.sound" >"$folder/$file"
      else
        echo '{"walletData": "none"}' >"$folder/$file"
      fi
      ;;
    latin1) [[ $file != *.json ]] || LC_ALL=C sed -i '0,/":"/s//":"\xe9/' "$folder/$file" ;;
    utf16) [[ $file != *.json ]] || iconv -f UTF-8 -t UTF-16 "$work/$name.sound" >"$folder/$file" ;;
    deep)
      [[ $file != *.json ]] ||
        sed -i "s/^{/{\"deep\":$(printf '[%.0s' {1..65})$(printf ']%.0s' {1..65}),/" "$folder/$file"
      ;;
    range)
      if [[ $file == *.json ]]; then
        jq -c 'walk(if type == "object" then with_entries(if (.key | IN("status", "upcomingIndex", "allDailyBonusTaken",
          "zoneId", "originIsland", "initIsland", "currentTier", "orderNumber", "totalItems", "homeDesertAreaAccessState",
          "homeIceAreaAccessState", "homeFairytaleAreaAccessState")) then .value = (if .value > 0 then 2147483647
          else -3 end) else . end) else . end)' "$work/$name.sound" >"$folder/$file"
      elif [[ $file == CharacterWalletData_saved ]]; then
        # The diamonds, the last number but one before the end of the stream: -1000.
        printf '\x18\xfc\xff\xff' | dd of="$folder/$file" bs=1 seek=$((size - 9)) conv=notrunc status=none
      fi
      ;;
    fifo) rm "$folder/$file" && mkfifo "$folder/$file" ;;
    zeros) rm "$folder/$file" && ln -s /dev/zero "$folder/$file" ;;
  esac
  if same_values "$folder/$file" "$work/$name.sound"; then
    pass "$name (nothing to damage)"
    return 0
  fi
  cp -r "$folder" "$folder.before"
  if [ ! -f "$folder/$file" ] && [ "$copies" = 0 ] && [[ $file == *_saved* ]]; then
    if echo census | play "$folder" "$work/$name.sees.log" || ! grep -q 'not a regular file' "$work/$name.sees.log"; then
      fail "$name: the census took a file that is not a regular one"
      return 1
    fi
  fi
  # What the other records hold: a damaged basket may lose what it carried, damaged houses what they housed, and any
  # other record none of them. With a good copy of a save file, nothing may be lost.
  case $copies:$file in
    1:*_saved*) : ;;
    *:CharacterData_saved.json) grep -v ': carried' "$work/reference.census.log" ;;
    *:HomeIslandData_saved.json) grep ': carried' "$work/reference.census.log" ;;
    *) cat "$work/reference.census.log" ;;
  esac | grep -v ': still ' | grep -E '^[A-Za-z]+: ' | cut -d: -f1 | sort >"$work/$name.held"
  if ! printf 'journey start\nwait 5\n' | play "$folder" "$work/$name.log"; then
    fail "$name: did not start: $(tail -n 2 "$work/$name.log" | tr '\n' ' ')"
    return 1
  fi
  for other in "$folder.before"/*; do
    other=$(basename "$other")
    case $other in "$file" | *.good | *.damaged-*) continue ;; esac
    kept "$folder.before/$other" "$folder/$other" || {
      fail "$name: $other was reset as well"
      return 1
    }
  done
  if [[ $file == *_saved* ]]; then
    # A damaged file is never written over: it is kept aside, and with a good copy that takes its place.
    [ -n "$(ls "$folder" | grep -F "$file.damaged-")" ] || { fail "$name: the damaged file was not kept aside"; return 1; }
    [ "$copies" = 0 ] || [ -f "$folder/$file" ] || { fail "$name: the good copy did not take its place"; return 1; }
  fi
  # A damaged file stays as it is until its record is saved. What only it held may be lost; nothing else may.
  local copy="$folder.census"
  rm -rf "$copy" && cp -r "$folder" "$copy"
  if [ ! -f "$folder/$file" ] || same_values "$folder/$file" "$folder.before/$file"; then rm -f "$copy/$file"; fi
  echo census | play "$copy" "$work/$name.after.log"
  # The census may fail here for what only the damaged file held, but it must have looked at every record: a census
  # that broke off before its end would lose nothing below.
  grep -q '^The wallet holds' "$work/$name.after.log" ||
    { fail "$name: the census after the damage did not finish: $(tail -n 1 "$work/$name.after.log")"; return 1; }
  if grep -q '^unreadable\|; unreadable' "$work/$name.after.log"; then
    fail "$name: $(grep -o 'unreadable [^;]*' "$work/$name.after.log")"
    return 1
  fi
  # A census that fails prints its first creature after the reason: "playtest: line 1: census: Tiger: LOST".
  lost=$(sed 's/^playtest: line [0-9]*: census: //' "$work/$name.after.log" | grep -E '^[A-Za-z]+: (still|LOST)' |
    cut -d: -f1 | sort | comm -12 - "$work/$name.held" | xargs)
  [ -z "$lost" ] || { fail "$name: $lost lost with the damage to another record"; return 1; }
  if [ "$copies" = 1 ] && [[ $file == *_saved* ]] && grep -q ': LOST' "$work/$name.after.log"; then
    fail "$name: $(grep ': LOST' "$work/$name.after.log" | cut -d: -f1 | xargs) lost, though a good copy was kept"
    return 1
  fi
  rm -rf "$copy"
  if ! printf 'journey start\nmonkey 300\njourney home\n' | play "$folder" "$work/$name.play.log"; then
    fail "$name: did not play: $(tail -n 2 "$work/$name.play.log" | tr '\n' ' ')"
    return 1
  fi
  rm -rf "$folder.before"
  pass "$name"
}

# sanitized_play LOG SCENE SEED FOLDER < script: the game under the sanitizers, with the leak checker, from that scene
# At exit the leak checker stops every thread from a tracer of its own, and under load that tracer at times crashes
# itself ("Tracer caught signal 11"), after the game has closed and before any leak is looked for. That says nothing
# of the game, so such a run is played once more from the saves as they lay before it, and its first log is kept as
# LOG.tracer. A leak found, or a second breakdown, fails as any error does.
sanitized_play() {
  local script status=0
  script=$(cat)
  rm -rf "$4.before" "$1.tracer" && cp -r "$4" "$4.before"
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 "$sanitized" --scene "$2" --seed "$3" --data "$4" \
    <<<"$script" >"$1" 2>&1 || status=$?
  if [ "$status" != 0 ] && tracer_broke "$1"; then
    mv "$1" "$1.tracer" && rm -rf "$4" && mv "$4.before" "$4" && cp -r "$4" "$4.before"
    status=0
    ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 "$sanitized" --scene "$2" --seed "$3" --data "$4" \
      <<<"$script" >"$1" 2>&1 || status=$?
  fi
  rm -rf "$4.before"
  return "$status"
}

# tracer_broke LOG: whether a run failed only as the leak checker's tracer crashed: no error of the game before it,
# and no leak found
tracer_broke() {
  grep -q '^Tracer caught signal' "$1" && grep -q '^==[0-9]*==LeakSanitizer has encountered a fatal error' "$1" &&
    ! grep -q -E 'ERROR: |runtime error|^playtest: |detected memory leaks' "$1"
}

# tracer_note NAME: what the verdict of a monkey run says when the tracer crashed in it and it was played again
tracer_note() {
  local log
  for log in "$work/$1.log" "$work/$1.fresh.log"; do
    [ ! -f "$log.tracer" ] || echo "; the leak checker's tracer crashed at the exit of $(basename "$log"), played again"
  done
}

# first_error LOG: the line that tells what went wrong first, or else the last line
first_error() { grep -m1 -E 'ERROR: |runtime error|^playtest: ' "$1" || tail -n 1 "$1"; }

# in_use LOG: the memory in use at the last stats line, in MiB
in_use() { grep -o '"heap_mib":[0-9.]*' "$1" | tail -n1 | cut -d: -f2; }

# monkey NAME FOLDER SEED COUNT SCENE [COMMAND]: random play under the sanitizers in two halves, each followed by the
# way home; then the memory in use at Home against that of a fresh start on the same saves
monkey() {
  local name=$1 folder=$2 seed=$3 count=$4 scene=$5 first=${6:-} half played fresh
  half=$((count / 2))
  if ! { [ -z "$first" ] || echo "$first"
    printf 'monkey %d\njourney home\nmonkey %d\njourney home\nstats 0.05\n' "$half" $((count - half)); } |
    sanitized_play "$work/$name.log" "$scene" "$seed" "$folder"; then
    fail "$name: $(first_error "$work/$name.log")"
    return 1
  fi
  played=$(in_use "$work/$name.log")
  if ! printf 'journey home\nstats 0.05\n' | sanitized_play "$work/$name.fresh.log" Home "$seed" "$folder"; then
    fail "$name, started afresh: $(first_error "$work/$name.fresh.log")"
    return 1
  fi
  fresh=$(in_use "$work/$name.fresh.log")
  # A game that quit skips the rest of its script, the way home and the figure with it.
  [ -n "$played" ] && [ -n "$fresh" ] ||
    { fail "$name: no memory in use was read, after play (${played:-none}) or afresh (${fresh:-none})"; return 1; }
  if awk -v p="$played" -v f="$fresh" -v l="$growth_limit_mib" 'BEGIN { exit !(p > f + l) }'; then
    fail "$name: $played MiB in use at Home after play, against $fresh after a fresh start on its saves"
    return 1
  fi
  pass "$name (in use at Home: $played MiB after play, $fresh after a fresh start$(tracer_note "$name"))"
}

# seeds PROGRAM FOLDER: a few well-formed inputs for a target to start from, so that it gets past the first checks
seeds() {
  local folder=$2 bundles=build/release/data/AssetBundle/mainapp
  mkdir -p "$folder"
  printf '<?xml version="1.0"?>\n<plist version="1.0"><dict><key>a</key><integer>1</integer><key>b</key><array>%s</array></dict></plist>\n' \
    '<string>x</string><real>1.5</real><true/><data>AAE=</data><date>2026-06-15T10:00:00Z</date>' >"$work/sample.plist"
  printf '{"act":0,"data":{"appInfo":[{"lowIconUrl":"a.png","appName":"x"}],"materialsPic":"b.png"}}' >"$work/sample.json"
  case $(basename "$1") in
    json_fuzz | promote_answer_fuzz) cp "$work/sample.json" "$folder/" && cp "$work"/finished/*.json "$folder/" 2>/dev/null ;;
    nrbf_fuzz) cp "$work/finished/CharacterWalletData_saved" "$folder/" 2>/dev/null ;;
    property_list_fuzz) cp "$work/sample.plist" "$folder/" ;;
    zip_fuzz) (cd "$work" && zip -q "$folder/sample.zip" sample.json sample.plist) ;;
    lzma_fuzz) xz -c "$work/sample.plist" >"$folder/sample.xz" && xz --format=lzma -c "$work/sample.plist" >"$folder/sample.lzma" ;;
    bundle_fuzz) cp "$bundles/mainapp/launch" "$bundles/AssetBundle" "$folder/" ;;
    manifest_fuzz) cp "$bundles/ResourcesManifest.cfg" "$folder/" ;;
    settings_fuzz) printf 'channel: OPPO\nvideo: Skipped\nbannerSize: [728, 90]\nrating: {ifButtShow: true}\nx: &a [1, 2]\ny: *a\n' >"$folder/settings.yaml" ;;
  esac
  return 0
}

# fuzz NAME PROGRAM: one target for its time, from its seeds and a corpus of its own
fuzz() {
  local name=$1 program=$2
  mkdir -p "$work/$name.corpus"
  seeds "$program" "$work/$name.seeds"
  if "$program" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -artifact_prefix="$work/$name." \
    "$work/$name.corpus" "$work/$name.seeds" >"$work/$name.log" 2>&1; then
    pass "$name ($(grep -o 'Done [0-9]* runs' "$work/$name.log" | tail -n1), $(grep -o 'cov: [0-9]*' "$work/$name.log" | tail -n1))"
  else
    fail "$name: $(grep -m1 -E 'ERROR: |runtime error|==ERROR|deadly signal' "$work/$name.log"); see $work/$name.log"
    return 1
  fi
}

if [ "${1:-}" = case ]; then
  shift
  run_case "$@"
  exit
fi

# Each line of standard input is one case; they run side by side, and are listed to count the verdicts against. A case
# drawn twice at random runs once: two of one name would share a folder, and the second would find the first's game.
run_cases() { awk '!seen[$0]++ { print; fflush() }' | tee -a "$work/cases" | xargs -P "$jobs" -L 1 "$0" case; }

started=$(date +%s)
part_started=$started
: >"$work/results"
: >"$work/cases"
echo "Soaking in $work: $parts (journey $journey, $jobs at a time)"

if [[ " $parts " == *" saves "* ]]; then
  # A folder that holds a finished reference run and its kept copies already is used again.
  if [ ! -f "$work/reference.seconds" ]; then
    rm -rf "$work/finished" "$work/kept" && mkdir -p "$work/finished"
    begun=$(date +%s%N)
    if ! echo "journey $journey" | play "$work/finished" "$work/reference.log" --log-writes \
      --keep-before-writes "$work/kept"; then
      echo "soak: the journey does not finish by itself; see $work/reference.log" >&2
      exit 1
    fi
    awk -v n=$(($(date +%s%N) - begun)) 'BEGIN { printf "%.2f\n", n / 1e9 }' >"$work/reference.seconds"
  fi
  seconds=$(cat "$work/reference.seconds")
  census reference "$work/finished" || exit 1
  grep '^write ' "$work/reference.log" >"$work/writes"
  total=$(wc -l <"$work/writes")
  moving=($(awk -v files="$moving_files" '$3 ~ files { sub(":", "", $2); print $2 }' "$work/writes"))
  count=${#moving[@]}
  echo "The journey takes $seconds s and writes $total times, $count of them moving creatures, eggs or boxes;" \
    "the copies kept before them take $(du -sh "$work/kept" | cut -f1)"
  # The rating reward, which the journey does not meet, played for on its saves.
  rm -rf "$work/rating" && mkdir -p "$work/rating/finished"
  (rating_start "$work/rating/finished" && rated rating "$work/rating/finished") ||
    { echo "soak: the rating reward is not paid; see $work/rating.census.log" >&2; exit 1; }
  rating_diamonds "$work/rating.census.log" >"$work/rating/diamonds"
  rating_writes=$(grep -c '^write ' "$work/rating.census.log")
  echo "Rated on the finished saves, the wallet holds $(cat "$work/rating/diamonds") diamonds after $rating_writes writes"
  # ends I COUNT [SHARE]: whether case I of COUNT is one of the SHARE that play on to the journey's end
  # Whether case $1 of $2 is one of the $3 (or $other_play_ons) spread evenly over them that play on; with fewer cases
  # than that, each plays on.
  ends() {
    local each=$((($2 + ${3:-$other_play_ons} - 1) / ${3:-$other_play_ons}))
    echo $(($1 % (each > 0 ? each : 1) == 0))
  }
  random() { echo $((RANDOM * 32768 + RANDOM)); }
  {
    for ((i = 0; i < sames; ++i)); do echo "same ${moving[(2 * i + 1) * count / (2 * sames)]}"; done
    for ((i = 0; i < from_empty; ++i)); do
      n=${moving[(2 * i + 1) * count / (2 * from_empty)]}
      echo "fail 0 $n $((i == 0))"
      echo "failfrom 0 $n $((i == 0))"
    done
    for ((i = 0; i < count; i += kill_every)); do echo "kill ${moving[i]} $(ends $((i / kill_every)) $((count / kill_every)) "$play_ons")"; done
    for ((i = 0; i < kills; ++i)); do
      echo "moment $((1 + $(random) % total)) $(awk -v s="$moment_most" -v r=$RANDOM 'BEGIN { printf "%.2f", 0.05 + s * r / 32767 }') $(ends "$i" "$kills")"
    done
    for ((i = 0; i < fails; ++i)); do echo "fail ${moving[$(random) % count]} $((1 + RANDOM % fail_for)) $(ends "$i" "$fails")"; done
    for ((i = 0; i < fail_from_count; ++i)); do
      echo "failfrom ${moving[$(random) % count]} $((1 + RANDOM % fail_for)) $(ends "$i" "$fail_from_count")"
    done
    for ((i = 0; i < blocks; ++i)); do
      echo "blocked ${moving[$(random) % count]} $((1 + RANDOM % fail_for)) $(ends "$i" "$blocks")"
    done
    for ((i = 0; i < signals; ++i)); do
      sig=(TERM INT HUP)
      echo "signal $((1 + $(random) % total)) $(awk -v s="$moment_most" -v r=$RANDOM 'BEGIN { printf "%.2f", 1 + s * r / 32767 }') ${sig[i % 3]}"
    done
    for ((i = 0; i < seconds_games; ++i)); do echo "second ${moving[$(random) % count]} $i"; done
    for ((n = 1; n <= rating_writes; ++n)); do echo "rating $n"; done
    # The good copies are kept by a start late in the journey, or before the file's last write where that is earlier.
    late=${moving[count * 9 / 10]}
    for file in $(ls "$work/finished" | grep -v '\.pending$\|\.good$'); do
      from=$(awk -v f="$file" -v late="$late" '$1 == "write" && $3 == f { sub(":", "", $2); last = $2 + 0
        if (last >= late + 0) { found = 1; exit } } END { print found || !last ? late : last }' "$work/writes")
      for how in $damages; do echo "damage $file $how 0" && echo "damage $file $how 1 $from"; done
    done
    # The long cases first, so that the short ones fill in around them.
  } | awk '{ print ($1 == "same" || $NF == 1 || $2 == 0 || ($1 == "damage" && $4 == 1)) ? 0 : 1, $0 }' | sort -s -n -k1,1 | cut -d' ' -f2- | run_cases
  echo "Saves took $(($(date +%s) - started)) s"
  part_started=$(date +%s)
fi

if [[ " $parts " == *" monkey "* ]]; then
  runs=$((${#monkey_places[@]} * ${#monkey_seeds[@]}))
  echo "Monkey: $monkey_events events in $runs runs under the sanitizers"
  for place in "${monkey_places[@]}"; do
    for seed in "${monkey_seeds[@]}"; do echo "monkey $seed $(((monkey_events + runs - 1) / runs)) $place"; done
  done | run_cases
  echo "The monkey took $(($(date +%s) - part_started)) s"
  part_started=$(date +%s)
fi

if [[ " $parts " == *" fuzz "* ]]; then
  echo "Fuzzing each target for $fuzz_seconds s"
  find build/fuzz -maxdepth 1 -name '*_fuzz' -type f -executable | sort | sed 's/^/fuzz /' | run_cases
  echo "Fuzzing took $(($(date +%s) - part_started)) s"
fi

passed=$(grep -c '^pass' "$work/results")
failed=$(grep -c '^FAIL' "$work/results")
# A case that ended without a verdict, as when its script broke, has shown nothing either.
silent=$(($(wc -l <"$work/cases") - passed - failed))
grep '^FAIL' "$work/results"
[ "$silent" = 0 ] || echo "$silent cases gave no verdict"
echo "Soaked for $(($(date +%s) - started)) s: $passed passed, $failed failed; logs in $work"
# A soak in which no case gave its verdict has shown nothing.
[ "$failed" = 0 ] && [ "$silent" = 0 ] && [ "$passed" -gt 0 ]
