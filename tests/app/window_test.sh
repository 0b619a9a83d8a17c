#!/usr/bin/env bash
# Runs the real game in a real window: window_test.sh PATH_OF_BRISVANE PATH_OF_BRISVANE_DRIVE
set -uo pipefail
game=$1
drive=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
# The graphics drivers keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# A returning player, so that home opens with the day's login reward.
readonly returning=(--pref us_launch_count=1 --pref all_guides_completed_v10=1
  --pref all_challenge_guides_completed=1 --pref max_passed_level=4)
readonly claim=LandingRewardDialog/Panel/Content/ReceiveButton
readonly width=540 height=960

fail() {
  echo "FAILED: $*"
  cat "$work/log" 2>/dev/null
  exit 1
}

expect_refusal() {
  local words=$1 said
  shift
  said=$(timeout 60 "$game" "$@" 2>&1) && fail "started although: $words"
  [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "expected one line with \"$words\", got: $said"
}

eventually() {
  for _ in $(seq 300); do
    "$@" >/dev/null && return 0
    sleep 0.2
  done
  fail "never true: $*"
}

coins() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["user_diamond_count"])' "$1/preferences.json"; }

# Where the claim button lies in a window of that size, as the driver sees it.
centre_of_claim() {
  cp -r "$work/data" "$work/measure"
  printf 'wait 5\nlook\n' | timeout 120 "$drive" --data-dir "$work/measure" --time "$(date +%s)" \
    --size "${width}x$height" 2>/dev/null | python3 -c '
import json, sys
look = json.loads(sys.stdin.read().splitlines()[-1])
x, y, w, h = next(n["rect"] for n in look["nodes"] if n["path"] == sys.argv[1])
print(x + w // 2, y + h // 2)' "$claim"
}

size_is() { [[ $(xdotool getwindowgeometry "$1") == *"Geometry: ${width}x$height"* ]]; }

expect_refusal "no display" --data-dir "$work/data"
touch "$work/file"
expect_refusal "$work/file/data" --data-dir "$work/file/data"

timeout 120 "$drive" --data-dir "$work/data" "${returning[@]}" </dev/null >/dev/null 2>&1 || fail "no save to start from"
before=$(coins "$work/data")
read -r x y < <(centre_of_claim) || fail "the driver found no $claim"

Xvfb -displayfd 3 -screen 0 1280x1100x24 3>"$work/display" 2>/dev/null &
eventually test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

"$game" --data-dir "$work/data" --size 360x640 --verbose 2>"$work/log" &
running=$!
eventually xdotool search --onlyvisible --name '^Brisvane$'
window=$(xdotool search --onlyvisible --name '^Brisvane$' | head -1)
expect_refusal "$work/data" --data-dir "$work/data"

# Home is up and its reward dialog has opened; the tap comes at once after the resize.
eventually grep -q '______6' "$work/log"
sleep 5
xdotool windowsize "$window" "$width" "$height"
eventually size_is "$window"
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 3
grep -q libavformat "/proc/$running/maps" && fail "FFmpeg was loaded although no video played"

kill -TERM "$running"
wait "$running" || fail "the game did not end cleanly"
grep '^error' "$work/log" && fail "errors were logged"
after=$(coins "$work/data")
((after > before)) || fail "the tap at $x,$y after the resize claimed nothing ($before coins, then $after)"
echo "passed"
