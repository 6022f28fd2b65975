#!/usr/bin/env bash
# Measures what frames, memory, start-up and the baked assets cost, and sets each figure beside its limit.
# Run by ./check --bench after a release build. The figures are processor time, so other work on the machine counts
# little; the load average is printed with them.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=build/release
playtest=$build/playtest
seconds=${BENCH_SECONDS:-5}
trips=${BENCH_TRIPS:-50}
# A scene as --scene opens it, or a scene and the journey there that begins one of its games. Home is measured twice:
# on a village set up by hand, and on the saves that the whole game leaves ("Home finished").
views=(Home "Home finished" Jungle Desert Ice Fairytale Jumper Raft Playhouse "Jungle spot" "Jungle jumper"
  "Jungle matching" "Desert bridge" "Jungle wardrobe")
# The saves that `journey everything` leaves, made once, since the journey takes minutes. Delete the folder to make
# them again, as after a change to what the game saves.
finished=$build/bench-finished
skins=(Tiger Zebra JungleFlower Giraffe Koala Elephant CactusFluff PinkyHeart FluffyCloudybear Rhino DesertFox Leopard
  FluffyFrost CottonCandyfluff FluffyDeer NatureFluffyElf Lynx GoldenSparkle RainbowFairyUnicat UnicatStarlight Butterfly
  PrincessFluffycrown FluffyDragonfly AngelBear FireFox Panda SunnyBear DragonFluff CandyFluff FluffyLightning)
houses=(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 37 38 39 40 41 42)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A data folder where all thirty houses stand with grown residents and the calendar is used up.
seed_village() {
  local folder=$1 entries=() i
  mkdir -p "$folder"
  for i in "${!skins[@]}"; do
    entries+=("$(printf '{"name": "Plot%d", "houseID": %d, "currentTier": 1, "residentData": {"status": 4, "skin": "%s"}}' \
      $((i + 1)) "${houses[$i]}" "${skins[$i]}")")
  done
  printf '{"visited": true, "housesData": [%s]}\n' "$(IFS=,; echo "${entries[*]}")" >"$folder/HomeIslandData_saved.json"
  printf '{"dailyBonusData": {"upcomingIndex": -1, "allDailyBonusTaken": 1}}\n' >"$folder/CharacterData_saved.json"
}

# finished_saves: makes $finished if it is not there yet
finished_saves() {
  [ -d "$finished" ] && return 0
  echo "Playing the whole game once for the saves that it leaves, into $finished"
  mkdir -p "$work/finishing"
  if ! echo 'journey everything' | "$playtest" --data "$work/finishing" >"$work/finishing.log" 2>&1; then
    echo "bench: journey everything failed; see the end of its log:" >&2
    tail -n 5 "$work/finishing.log" >&2
    return 1
  fi
  mv "$work/finishing" "$finished"
}

# field JSON NAME
field() { grep -o "\"$2\":[0-9.]*" <<<"$1" | head -n1 | cut -d: -f2; }

# measure NAME PLAYTEST-OPTION... < script: the stats lines that the script prints, one a line
measure() {
  local name=$1
  shift
  if ! "$playtest" "$@" >"$work/$name.log" 2>&1; then
    echo "bench: $name failed; see the end of its log:" >&2
    tail -n 5 "$work/$name.log" >&2
    return 1
  fi
  grep '^{"logic_ms_p50"' "$work/$name.log"
}

# Where each view draws the most, by the screens of pixels drawn (docs/performance.md says how each was chosen); a
# view not named here is measured a while after it opens or its game begins.
declare -A busiest=(
  [Jungle]='wait 3\nwalk -24 -3\nwait 3'
  [Desert]='wait 3\nwalk -24 36\nwait 3'
  [Ice]='wait 3\nwalk -78 44\nwait 3'
  [Fairytale]='wait 3\nwalk 96 -20\nwait 3'
  ["Jungle spot"]='journey spot\nwait 12'
  [Playhouse]='wait 15'
)

# view_script [VIEW [JOURNEY]]: a steady stretch of play in the view's busiest moment.
view_script() {
  if [ -n "${1:-}" ] && [ -n "${busiest[$1]:-}" ]; then
    printf '%b\n' "${busiest[$1]}"
  elif [ -n "${2:-}" ]; then
    printf 'journey %s\nwait 3\n' "$2"
  else
    echo 'wait 8'
  fi
  printf 'stats %s\n' "$seconds"
}

rows=()
# row VIEW FIGURE VALUE LIMIT VERDICT
row_text() { printf '%-16s %-28s %12s %18s  %s' "$@"; }
row() { rows+=("$(row_text "$@")"); }
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "pass" : "over") }'; }

echo "Measuring at 1280x720 under software GL, ${seconds} s a view; load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# The blended picture's CPU per frame
picture_cpu() {
  local lines
  lines=$(view_script | measure picture --test-assets --scene BlendedPicture) || return 1
  field "$(tail -n1 <<<"$lines")" cpu_ms_per_frame
}

# An empty window: the program without its game, which only clears the screen.
empty=$(printf 'stats 0.05\nwait 3\nstats 1\n' | measure empty --empty) || exit 1
# The blended picture is taken before the views and again after them, and their limit is twice the mean: it moves by
# a tenth from minute to minute on a quiet machine, more than the views do.
picture_before=$(picture_cpu) || exit 1
empty_first=$(field "$(head -n1 <<<"$empty")" first_frame_ms)
empty_peak=$(field "$(tail -n1 <<<"$empty")" peak_rss_mib)
peak_limit=$(awk -v e="$empty_peak" 'BEGIN { printf "%.1f", e + 128 }')
row "reference" "empty window first frame" "${empty_first} ms" "" ""
row "reference" "empty window peak memory" "${empty_peak} MiB" "" ""
picture_row=${#rows[@]}
row "reference" "blended picture CPU/frame" "" "" ""
# Each view's CPU per frame, and its row, for when the limit is known
cpu_rows=()
cpu_names=()
cpu_values=()

# The game's first start: its first frame is the splash, then every frame until the tutorial plays.
if lines=$(printf 'record\njourney start\nwait 3\nstats 1\n' | measure start); then
  first_ms=$(field "$lines" first_frame_ms)
  first_limit=$((2 * ${empty_first%.*}))
  worst=$(field "$lines" worst_uncovered_frame_ms)
  row "start" "first frame (the splash)" "$first_ms ms" "<= $first_limit ms" "$(verdict "$first_ms" "$first_limit")"
  row "start" "worst frame, uncovered" "$worst ms" "<= 50 ms" "$(verdict "$worst" 50)"
else
  row "start" "(failed to run)" "" "" "over"
fi

for view in "${views[@]}"; do
  read -r scene journey <<<"$view"
  name=${journey:+$journey ($scene)}
  name=${name:-$scene}
  options=(--scene "$scene")
  if [ "$view" = "Home finished" ]; then
    journey= name="Home, finished"
    finished_saves || {
      row "$name" "(failed to run)" "" "" "over"
      continue
    }
    rm -rf "$work/finished" && cp -r "$finished" "$work/finished"
    options+=(--data "$work/finished")
  elif [ "$scene" = Home ]; then
    seed_village "$work/village"
    options+=(--data "$work/village")
  fi
  steady=$(view_script "$view" "$journey" | measure "${name//[^A-Za-z]/}" "${options[@]}" | tail -n1) || {
    row "$name" "(failed to run)" "" "" "over"
    continue
  }
  cpu=$(field "$steady" cpu_ms_per_frame)
  peak=$(field "$steady" peak_rss_mib)
  cpu_rows+=(${#rows[@]})
  cpu_names+=("$name")
  cpu_values+=("$cpu")
  row "$name" "CPU per frame" "$cpu ms" "" ""
  row "$name" "logic p99" "$(field "$steady" logic_ms_p99) ms" "<= 1 ms" "$(verdict "$(field "$steady" logic_ms_p99)" 1)"
  row "$name" "draw calls" "$(field "$steady" draw_calls)" "<= 40" "$(verdict "$(field "$steady" draw_calls)" 40)"
  screens=$(field "$steady" screens_drawn)
  row "$name" "screens of pixels drawn" "$screens" "<= 1.5" "$(verdict "$screens" 1.5)"
  row "$name" "peak memory" "$peak MiB" "<= $peak_limit MiB" "$(verdict "$peak" "$peak_limit")"
  worst=$(field "$steady" worst_uncovered_frame_ms)
  row "$name" "worst frame, uncovered" "$worst ms" "<= 50 ms" "$(verdict "$worst" 50)"
done

picture_after=$(picture_cpu) || exit 1
picture_mean=$(awk -v a="$picture_before" -v b="$picture_after" 'BEGIN { printf "%.2f", (a + b) / 2 }')
cpu_limit=$(awk -v p="$picture_mean" 'BEGIN { printf "%.2f", 1.5 * p }')
rows[picture_row]=$(row_text "reference" "blended picture CPU/frame" "$picture_mean ms" \
  "($picture_before, $picture_after)" "")
for i in "${!cpu_rows[@]}"; do
  cpu=${cpu_values[$i]}
  rows[${cpu_rows[$i]}]=$(row_text "${cpu_names[$i]}" "CPU per frame" "$cpu ms" "<= $cpu_limit ms" \
    "$(verdict "$cpu" "$cpu_limit")")
done

# Round trips from Home to the first island and back. The fifth and the last are drawn frame by frame, as the player
# sees them; the others only at Home, which is enough for the pictures that they leave behind to be let go. Memory is
# compared back at Home after those two.
trip_script() {
  local i
  for ((i = 1; i <= trips; ++i)); do
    if ((i == 5 || i == trips)); then echo record; fi
    printf 'sail Jungle\nsail Home\n'
    if ((i == 5 || i == trips)); then echo "stats 1"; else echo "stats 0.05"; fi
  done
}
seed_village "$work/trips"
if lines=$(trip_script | measure trips --scene Home --data "$work/trips"); then
  fifth=$(sed -n 5p <<<"$lines")
  after5=$(field "$fifth" rss_mib)
  last=$(tail -n1 <<<"$lines")
  after_last=$(field "$last" rss_mib)
  worst=$(awk -v a="$(field "$fifth" worst_uncovered_frame_ms)" \
    -v b="$(field "$last" worst_uncovered_frame_ms)" 'BEGIN { print (a > b ? a : b) }')
  row "trips" "memory after $trips trips" "$after_last MiB" "<= $after5 MiB (5)" "$(verdict "$after_last" "$after5")"
  # The resident set also holds what the allocator keeps for later, which moves by a few tenths of a MiB.
  in_use5=$(field "$fifth" heap_mib)
  in_use_last=$(field "$last" heap_mib)
  row "trips" "in use after $trips trips" "$in_use_last MiB" "<= $in_use5 MiB (5)" \
    "$(verdict "$in_use_last" "$in_use5")"
  row "trips" "peak memory" "$(field "$last" peak_rss_mib) MiB" "<= $peak_limit MiB" \
    "$(verdict "$(field "$last" peak_rss_mib)" "$peak_limit")"
  row "trips" "worst frame, uncovered" "$worst ms" "<= 50 ms" "$(verdict "$worst" 50)"
else
  row "trips" "memory after $trips trips" "(failed)" "" "over"
fi

# Minimised: only the clock moves, and nothing is drawn.
if lines=$(printf 'wait 5\npause\nstats %s\n' "$seconds" | measure paused --scene Jungle); then
  idle=$(field "$lines" cpu_ms_per_frame)
  row "minimised" "CPU per frame" "$idle ms" "<= 0.1 ms" "$(verdict "$idle" 0.1)"
fi

assets=$(du -sb "$build/data" | cut -f1)
assets_mib=$(awk -v b="$assets" 'BEGIN { printf "%.1f", b / 1048576 }')
row "baked assets" "size" "$assets_mib MiB" "<= 60 MiB" "$(verdict "$assets_mib" 60)"

printf '%-16s %-28s %12s %18s  %s\n' "view" "figure" "measured" "limit" "verdict"
printf '%s\n' "${rows[@]}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
