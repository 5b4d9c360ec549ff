#!/usr/bin/env bash
# Buying and placing as a scripted player does it, through clicks on the real windows: a wall
# bought, confirmed and paid for where it was left; a chain of walls that ends with the metal;
# soldiers for energy up to the population limit; the same on a phone; a purchase that cannot
# be paid; a locked card; a nuclear strike aimed and fired.
set -u
bin=$1
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() { out=$("$bin" --headless --world --data-dir "$dir/data" "$@" 2>"$dir/err"); status=$?; }
# Checks the summary of the last run with a Python expression over it (s).
check() {
  echo "$out" | python3 -c "
import json, sys
s = json.loads([l for l in sys.stdin.read().splitlines() if l.startswith('{')][-1])
sys.exit(0 if ($1) else 1)" || { echo "FAIL: $2: $out"; cat "$dir/err"; fail=1; }
}
script() { echo "$2" > "$dir/$1.json"; }

shop='{"frame": 10, "click": "InGame/Shop"}'
wall='{"frame": 14, "click": "Shop/Panel_Shop/Scroll View/Building/ShopItem1"}'
confirm() { echo "{\"frame\": $1, \"click\": \"HUD/InitiationReserve/Confirm\"}"; }

# A wall bought: reserved, nothing paid yet; confirmed: paid, standing on the tile it waited on.
script reserve "[$shop, $wall]"
run --frames 30 --input "$dir/reserve.json"
check 's["placing"] == "S_Wall" and s["metal"] == 2500 and s["placed"] == [] and "Shop" not in s["openWindows"]' "a bought wall waits unpaid"
tile=$(echo "$out" | python3 -c 'import json, sys; print(json.dumps(json.loads(sys.stdin.read().splitlines()[-1])["placingTile"]))')
script confirm "[$shop, $wall, $(confirm 18)]"
run --frames 30 --input "$dir/confirm.json"
check "s['metal'] == 2400 and s['placed'][0] == {'template': 'S_Wall', 'tile': $tile} and s['placing'] == 'S_Wall'" "a confirmed wall is paid and stands where it waited"

# 2500 metal pay for 25 walls: the chain ends there, and a 26th confirm has no panel to press.
events="$shop, $wall"
for i in $(seq 0 24); do events="$events, $(confirm $((18 + 2 * i)))"; done
script chain "[$events]"
run --frames 80 --input "$dir/chain.json"
check 's["metal"] == 0 and s["placing"] is None and len(s["placed"]) == 25 and len({tuple(p["tile"]) for p in s["placed"]}) == 25' "a chain of walls ends with the metal"
script chain26 "[$events, $(confirm 70)]"
run --frames 80 --input "$dir/chain26.json"
[[ $status -ne 0 ]] || { echo "FAIL: a confirm after the chain ended found a panel to press"; fail=1; }

# A soldier for energy; the next one waits beside it at the price one more soldier makes.
soldier='{"frame": 12, "click": "Shop/Panel_Shop/Tabs/Soldier"}, {"frame": 14, "click": "Shop/Panel_Shop/Scroll View/Soldier/ShopItem2"}'
script soldier "[$shop, $soldier, $(confirm 18), {\"frame\": 20, \"click\": \"HUD/InitiationReserve/Cancle\"}]"
run --frames 30 --input "$dir/soldier.json"
check 's["energy"] == 2300 and s["metal"] == 2500 and s["inGameBar"]["population"] == "1 / 20" and [p["template"] for p in s["placed"]] == ["S_Infantry"] and s["placing"] is None' "a soldier bought for energy"

# Nineteen soldiers stand: the twentieth fills the population and no other follows it.
python3 - "$dir/nineteen.json" <<'PY'
import json, sys
json.dump([{"template": "S_Infantry", "tileX": 40 + i % 10, "tileY": 60 + i // 10} for i in range(19)], open(sys.argv[1], "w"))
PY
script last "[$shop, $soldier, $(confirm 18)]"
run --frames 30 --scenario "$dir/nineteen.json" --input "$dir/last.json"
check 's["inGameBar"]["population"] == "20 / 20" and s["placing"] is None and s["energy"] < 2300' "a chain of soldiers ends at the population limit"

# The same purchase on a phone.
run --frames 30 --platform Android --input "$dir/confirm.json"
check "s['metal'] == 2400 and s['placed'][0]['template'] == 'S_Wall'" "a wall bought on a phone"

# A card dearer than the metal is refused with the shop left open and nothing reserved.
script dear '[{"frame": 10, "click": "InGame/Shop"}, {"frame": 14, "click": "Shop/Panel_Shop/Scroll View/Building/ShopItem5"}]'
run --frames 30 --input "$dir/dear.json"
check 's["openWindows"][-1] == "Shop" and s["placing"] is None and s["metal"] == 2500' "a card the player cannot pay"

# A locked card (tanks want a factory and research) buys nothing, yet its info button shows
# the tank.
tank='{"frame": 12, "click": "Shop/Panel_Shop/Tabs/Machine"}, {"frame": 14, "click": "Shop/Panel_Shop/Scroll View/Machine/ShopItem3"}'
script locked "[$shop, $tank, {\"frame\": 16, \"click\": \"Shop/Panel_Shop/Scroll View/Machine/ShopItem3/Paper/Info\"}]"
run --frames 30 --input "$dir/locked.json"
check 's["openWindows"][-2:] == ["Shop", "ActorInfo"] and s["placing"] is None' "a locked card and its info button"

# The nuclear strike: a Nuclear Lab stands, zombies wait under the centre of the view.
python3 - "$dir/nuclear_world.json" <<'PY'
import json, sys
rows = [{"template": "S_NuclearLab", "tileX": 62, "tileY": 62}]
rows += [{"template": "S_Zombie", "tileX": x, "tileY": y} for x, y in ((44, 44), (45, 43), (43, 45))]
json.dump(rows, open(sys.argv[1], "w"))
PY
script nuclear "[{\"frame\": 10, \"click\": \"InGame/Nuclear\"}, $(confirm 14)]"
run --frames 200 --scenario "$dir/nuclear_world.json" --input "$dir/nuclear.json"
# (The first wave's own zombies come from the edges meanwhile, out of the blast.)
check 's["energy"] == 1500 and s["kills"] == 3 and s["inGameBar"]["nuclear"] != "1000"' "a nuclear strike fired at the aim"
exit $fail
