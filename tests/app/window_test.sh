#!/usr/bin/env bash
# Runs the real game in a real window: window_test.sh PATH_OF_BRISVANE
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
# The graphics drivers keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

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
    "$@" && return 0
    sleep 0.2
  done
  fail "never true: $*"
}

expect_refusal "no display" --data-dir "$work/data"
touch "$work/file"
expect_refusal "$work/file/data" --data-dir "$work/file/data"

Xvfb -displayfd 3 -screen 0 1280x1100x24 3>"$work/display" 2>/dev/null &
eventually test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

"$game" --data-dir "$work/data" --size 360x640 --verbose 2>"$work/log" &
running=$!
eventually xdotool search --onlyvisible --name '^Brisvane$'
expect_refusal "$work/data" --data-dir "$work/data"

kill -TERM "$running"
wait "$running" || fail "the game did not end cleanly"
grep '^error' "$work/log" && fail "errors were logged"
echo "passed"
