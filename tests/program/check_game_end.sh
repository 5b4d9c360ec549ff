#!/usr/bin/env bash
# The end of a game as a scripted player meets it: a base whose Command Center is down to a
# few hit points falls to the zombies beside it; the summary tells the game's figures and the
# best (kept in settings.json beside the preferences, keeping the keys already there); the end
# window's "Retry" starts a new game, and a second, shorter game leaves the best as it was.
set -u
bin=$1
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config/ringhold"
echo '{"colourBlind": true, "volume": 7}' > "$dir/config/ringhold/settings.json"
run() { out=$(XDG_CONFIG_HOME="$dir/config" "$bin" --headless --world --seed 3 --data-dir "$dir/data" "$@" 2>"$dir/err"); status=$?; }
check() { # what, python expression over the summary s
  echo "$out" | python3 -c "
import json, sys
s = json.loads(sys.stdin.read())
sys.exit(0 if ($2) else 1)" || { echo "FAIL: $1: $out" | cut -c1-1500; tail -3 "$dir/err"; fail=1; }
}
# Zombies on every side of the Command Center (it stands on 49..51 x 49..51).
python3 - "$dir/fall.json" <<'PY'
import json, sys
rows = [{"template": "S_CommandCenter", "hp": 40}]
rows += [{"template": "S_Zombie_3", "tileX": x, "tileY": y} for x, y in [(52, 50), (48, 50), (50, 52), (50, 48)]]
json.dump(rows, open(sys.argv[1], "w"))
PY
run --frames 240 --scenario "$dir/fall.json"
[[ $status -eq 0 ]] || { echo "FAIL: the falling base: exit $status"; cat "$dir/err"; fail=1; }
check "the base fell and the summary tells the game" \
  's["gameOver"] and "Extinction" in s["openWindows"] and s["gameSummary"]["waves"] == 0 and 0 <= s["gameSummary"]["seconds"] <= 8 and s["gameSummary"]["seconds"] <= s["time"] and s["gameSummary"]["kills"] == s["kills"] and s["gameSummary"]["newBest"]'
check "a first game is the best" 's["gameSummary"]["best"] == {k: s["gameSummary"][k] for k in ("waves", "seconds", "kills")}'
python3 - "$dir/config/ringhold/settings.json" <<'PY' || { echo "FAIL: settings.json: $(cat "$dir/config/ringhold/settings.json")"; fail=1; }
import json, sys
j = json.load(open(sys.argv[1]))
sys.exit(0 if j["colourBlind"] is True and j["volume"] == 7 and set(j["best"]) == {"waves", "seconds", "kills"} else 1)
PY
best=$(python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))["best"], sort_keys=True))' "$dir/config/ringhold/settings.json")

# Retry, through the pointer path: a new game, its base whole, nothing ended.
echo '[{"frame": 200, "click": "Extinction/Retry"}]' > "$dir/retry.json"
run --frames 230 --scenario "$dir/fall.json" --input "$dir/retry.json"
[[ $status -eq 0 ]] || { echo "FAIL: the Retry click: exit $status"; cat "$dir/err"; fail=1; }
check "Retry starts a new game" \
  'not s["gameOver"] and s["commandCenterHp"] == 30000 and s["stage"] == 1 and "gameSummary" not in s and s["openWindows"][:3] == ["InGame", "HUD", "HUDBar"] and "Extinction" not in s["openWindows"]'
check "the new game is played from its start" 's["frames"] < 40 and s["kills"] == 0'
# That game (the one that fell before the Retry) was no better: the best stays.
now=$(python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))["best"], sort_keys=True))' "$dir/config/ringhold/settings.json")
[[ $now == "$best" ]] || { echo "FAIL: an equal game changed the best from $best to $now"; fail=1; }

# The minimap through the pointer path: the world dragged away, then a click on the map's
# middle brings the view back over the middle of the field (between the four tiles at its centre).
python3 - "$dir/minimap.json" <<'PY'
import json, sys
events = [{"frame": 5, "mouse": [640, 360]}, {"frame": 5, "button": 0, "down": True}]
events += [{"frame": 6 + i, "mouse": [640 + 25 * (i + 1), 360 - 12 * (i + 1)]} for i in range(10)]
events += [{"frame": 17, "button": 0, "down": False}, {"frame": 20, "locate": [0, 0]},
           {"frame": 22, "click": "InGame/Minimap"}, {"frame": 25, "locate": [-0.25, -0.25]}]
json.dump(events, open(sys.argv[1], "w"))
PY
run --frames 30 --input "$dir/minimap.json"
[[ $status -eq 0 ]] || { echo "FAIL: the minimap click: exit $status"; cat "$dir/err"; fail=1; }
check "the drag moved the view, the minimap brought it back" \
  'abs(s["located"][0]["at"][0] - 640) > 100 and abs(s["located"][1]["at"][0] - 640) < 12 and abs(s["located"][1]["at"][1] - 360) < 12 and s["selected"] is None'

# A scenario may not give another actor by its hit points alone.
echo '[{"template": "S_Wall", "hp": 5}]' > "$dir/bad.json"
run --frames 5 --scenario "$dir/bad.json"
[[ $status -eq 2 ]] && grep -q "Command Center" "$dir/err" || { echo "FAIL: a wall without a tile: exit $status, $(cat "$dir/err")"; fail=1; }
exit $fail
