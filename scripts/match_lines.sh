#!/bin/sh
# Prints the lines of seeded headless matches of four computer players: every official field, every
# game mode and co-op boss, the random board events and fast updates (the fields' matches to their
# decided end, the modes for 40 chapters). Two trees that play alike print the same lines: compare
# the output of a build before and after a change that must not change the game.
# Usage: scripts/match_lines.sh [game folder] > lines.txt
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-${VESK_BUILD_DIR:-$root/build}/game}
run() {
  echo "== $*"
  (cd "$game" && ./vesk --video=null --audio=null --steam=off --seats=auto,auto,auto,auto "$@")
}
field=0
while [ $field -lt 49 ]; do
  run --seed=$((field + 1)) --field=$field --matches=1
  field=$((field + 1))
done
for mode in 0 1 2 4 5; do
  run --seed=$((mode + 100)) --field=$((mode * 7)) --mode=$mode --chapters=40
done
for boss in 0 1 2 3; do
  run --seed=$((boss + 200)) --field=$((boss * 5 + 1)) --mode=3 --boss=$boss --chapters=40
done
run --seed=300 --field=3 --random-events --matches=2
run --seed=301 --field=19 --speed=7 --matches=1
run --seed=302 --field=26 --chapters=30
