#!/usr/bin/env bash
# Research as a scripted player does it, on the real packs: inside the golden walled base,
# with power plants filling the energy store, click the Engineering Bay, press its weapons
# research slot and confirm in the upgrade window; the energy falls by the price and the
# research completes. Then click a veteran marine beside a Biotechnology lab, press its
# Warrior slot: it becomes a warrior at once for its price.
set -u
bin=$1
golden=$2
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Half-second frames: the 900 seconds of the research pass in 1800 frames.
run() { out=$("$bin" --headless --world --seed 7 --dt 0.5 --data-dir "$dir/data" --scenario "$dir/base.json" "$@" 2>"$dir/err" | tail -n 1); status=$?; }
field() { echo "$out" | python3 -c "import json, sys; s = json.loads(sys.stdin.read()); print(json.dumps($1))"; }
want() { [[ "$1" == "$2" ]] || { echo "FAIL: $3: wanted $2, got $1"; echo "$out"; cat "$dir/err"; fail=1; }; }

python3 - "$golden" "$dir" <<'PY'
import json, sys
base = json.load(open(sys.argv[1]))
base += [{"template": "S_EngineeringBay", "tileX": 44, "tileY": 44},
         {"template": "S_Biotechnology", "tileX": 53, "tileY": 52},
         {"template": "S_Infantry", "tileX": 47, "tileY": 51, "level": 5}]
base += [{"template": "S_Energy", "tileX": x, "tileY": y, "level": 3} for x, y in ((56, 44), (44, 56), (56, 56))]
json.dump(base, open(sys.argv[2] + "/base.json", "w"))

# The screen point (pixels from the bottom left of 1280 x 720) over a tile, through the world
# camera: orthographic, 6 units half height, turned 45 degrees down and 135 degrees round.
def pixel(tx, ty):
    x, z = (tx - 50) * 0.5, (ty - 50) * 0.5
    right, up = -0.7071 * (x + z), 0.5 * (x - z)
    return [round(640 + right * 60), round(360 + up * 60 + 10)]

def select(frame, tile):
    return [{"frame": frame, "mouse": pixel(*tile)}, {"frame": frame, "button": 0, "down": True},
            {"frame": frame + 1, "button": 0, "down": False}]

research = select(400, (44, 44)) + [{"frame": 403, "click": "HUD/SelectedInfo/ActorMenu/InfantryWeapons"},
                                     {"frame": 405, "click": "UpgradeInfo/Window/Button_Confirm"}]
json.dump(research, open(sys.argv[2] + "/research.json", "w"))
warrior = select(400, (47, 51)) + [{"frame": 403, "click": "HUD/SelectedInfo/ActorMenu/Warrior"}]
json.dump(warrior, open(sys.argv[2] + "/warrior.json", "w"))
PY

# The store is full (5000) when the slot is pressed; the window is open before Confirm.
run --input "$dir/research.json" --frames 404
want "$(field 's["selected"]')" '"S_EngineeringBay"' "the click on the Engineering Bay"
want "$(field '"UpgradeInfo" in s["openWindows"]')" "true" "the upgrade window from the slot"
before=$(field 's["energy"]')
run --input "$dir/research.json" --frames 406
want "$(field 's["research"]')" '{"InfantryWeapons": {"level": 0, "wait": true}}' "the research started"
want "$(field '"UpgradeInfo" in s["openWindows"]')" "false" "the window closed on Confirm"
after=$(field 's["energy"]')
# One second of production (well under 100) may come in between.
(( before - after >= 4900 && before - after <= 5000 )) || { echo "FAIL: energy $before -> $after, not the price 5000"; fail=1; }
run --input "$dir/research.json" --frames 2400
want "$(field 's["research"]')" '{"InfantryWeapons": {"level": 1, "wait": false}}' "the research completed"
want "$(field 's["gameOver"]')" "false" "the base stood"

run --input "$dir/warrior.json" --frames 402
want "$(field 's["selected"]')" '"S_Infantry"' "the click on the veteran"
before=$(field 's["energy"]')
run --input "$dir/warrior.json" --frames 404
want "$(field 's["selected"]')" '"S_Warrior"' "the veteran became a warrior"
want "$(field '"UpgradeInfo" in s["openWindows"]')" "false" "no window for a ready conversion"
after=$(field 's["energy"]')
(( before - after >= 4900 && before - after <= 5000 )) || { echo "FAIL: energy $before -> $after, not the conversion price 5000"; fail=1; }
exit $fail
