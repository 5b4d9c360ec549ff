#!/usr/bin/env bash
# Every infantry template, at every level it can reach, placed by a headless scenario: the
# program accepts it, runs it through a fight, and finds every animation it plays.
set -u
bin=$1
scenario=$(mktemp)
err=$(mktemp)
trap 'rm -f "$scenario" "$err"' EXIT
entries=()
x=40
add() { # template, highest level
  for level in $(seq 1 "$2"); do
    entries+=("{\"template\": \"$1\", \"tileX\": $x, \"tileY\": 40, \"level\": $level}")
    x=$((x + 1))
  done
}
add S_Miner 1
add S_Infantry 5
add S_Medic 5
add S_Gunner 5
add S_Sniper 5
add S_Officer 3
add S_Warrior 1
(IFS=,; echo "[${entries[*]}]") > "$scenario"
# A minute and a half: the first zombies reach the line.
out=$("$bin" --headless --world --frames 2700 --dt 0.033333 --seed 3 --scenario "$scenario" 2>"$err")
status=$?
fail=0
if [[ $status -ne 0 ]]; then
  echo "FAIL: exit $status"; cat "$err"; fail=1
fi
if grep -q -e "AnimSetNames" -e "allSprites = NULL" -e "ended without an AnimEnd" "$err"; then
  echo "FAIL: an animation is missing or broken:"; grep -e "AnimSetNames" -e "NULL" -e "AnimEnd" "$err" | sort -u | head; fail=1
fi
echo "$out" | grep -q '"frames":2700' || { echo "FAIL: no summary: $out"; fail=1; }
[[ $fail -eq 0 ]] && echo "infantry templates accepted at every level"
exit $fail
