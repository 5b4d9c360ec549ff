#!/usr/bin/env bash
# The autoplayer and recorded games, on the real program: a careful builder buys miners,
# turrets and walls through the shop and the HUD in its first minutes and reports them; its
# recording replays headless to the same state hash; a recording changed at one hash says
# at which frame the replay parted; a replay with another seed is refused; a strategy file
# with a bad entry is refused naming the entry; --autoplay with --input is refused.
set -u
bin=$1
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
field() { python3 -c "import json, sys; s = json.loads([l for l in open(sys.argv[1]).read().splitlines() if l.startswith('{')][-1]); print(json.dumps($2))" "$1"; }
expect() { # what, got, wanted
  [[ "$2" == "$3" ]] || { echo "FAIL: $1: got $2, wanted $3"; fail=1; }
}

"$bin" --headless --world --seed 4 --frames 6000 --autoplay careful --data-dir "$dir/d1" --record "$dir/rec.json" \
  --state-hash >"$dir/play.out" 2>"$dir/play.err" || { echo "FAIL: the autoplayed game failed: $(cat "$dir/play.err")"; exit 1; }
expect "the strategy named" "$(field "$dir/play.out" 's["autoplay"]["strategy"]')" '"careful"'
expect "the game went to its last frame" "$(field "$dir/play.out" 's["autoplay"]["ended"]')" '"frames"'
expect "miners beside every mine" "$(field "$dir/play.out" 's["autoplay"]["purchases"].get("S_Miner")')" 12
expect "turrets and walls bought" "$(field "$dir/play.out" 's["autoplay"]["purchases"].get("S_Turret_T2", 0) >= 8 and s["autoplay"]["purchases"].get("S_Wall", 0) >= 40')" true
expect "what was bought stands" "$(field "$dir/play.out" 'sum(p["template"] == "S_Miner" for p in s["placed"])')" 12
expect "the first wave held" "$(field "$dir/play.out" 's["autoplay"]["wavesHeld"] >= 1 and s["autoplay"]["waveReached"] == s["stage"]')" true
want=$(field "$dir/play.out" 's["stateHash"]')

# The replay needs no autoplayer: the recording alone brings the same game.
"$bin" --headless --world --seed 4 --data-dir "$dir/d2" --input "$dir/rec.json" --state-hash >"$dir/replay.out" 2>"$dir/replay.err"
expect "the replay's status" "$?" 0
expect "the replay's end state" "$(field "$dir/replay.out" 's["stateHash"]')" "$want"
expect "the replay ran the recorded frames" "$(field "$dir/replay.out" 's["frames"]')" 6000

# One hash of the recording changed: the replay stops there and says so.
python3 - "$dir/rec.json" "$dir/bent.json" <<'PY'
import json, sys
events = json.load(open(sys.argv[1]))
for e in events:
    if e.get("stateHash") and e["frame"] == 3001:
        e["stateHash"] = "0" * 16
json.dump(events, open(sys.argv[2], "w"))
PY
"$bin" --headless --world --seed 4 --data-dir "$dir/d3" --input "$dir/bent.json" >/dev/null 2>"$dir/bent.err"
expect "a replay that parts fails" "$?" 1
grep -q "parted from its recording at frame 3001.*last agreed at frame 2971" "$dir/bent.err" ||
  { echo "FAIL: the parting is not told: $(cat "$dir/bent.err")"; fail=1; }

"$bin" --headless --world --seed 5 --data-dir "$dir/d4" --input "$dir/rec.json" >/dev/null 2>"$dir/seed.err"
expect "a replay with another seed is refused" "$?" 2
grep -q "recorded with --seed 4" "$dir/seed.err" || { echo "FAIL: the seed is not named: $(cat "$dir/seed.err")"; fail=1; }

echo '{"name": "bad", "wants": [{"want": "repair"}, {"want": "walls", "ring": 99}]}' >"$dir/bad.json"
"$bin" --headless --world --frames 10 --autoplay "$dir/bad.json" >/dev/null 2>"$dir/bad.err"
expect "a bad strategy file is refused" "$?" 2
grep -q 'bad.json: "wants\[1\].ring": expected a whole number from 3 to 45, found 99' "$dir/bad.err" ||
  { echo "FAIL: the bad entry is not named: $(cat "$dir/bad.err")"; fail=1; }
"$bin" --headless --world --frames 10 --autoplay nosuch >/dev/null 2>"$dir/none.err"
expect "an unknown strategy is refused" "$?" 2
"$bin" --headless --world --frames 10 --autoplay careful --input "$dir/rec.json" >/dev/null 2>&1
expect "--autoplay with --input is refused" "$?" 2
"$bin" --headless --world --frames 10 --replay-speed 2 >/dev/null 2>&1
expect "--replay-speed without a window and a recording is refused" "$?" 2
exit $fail
