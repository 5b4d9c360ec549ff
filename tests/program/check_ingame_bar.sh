#!/usr/bin/env bash
# The in-game bar as a scripted player meets it: the starting resources, clicks on its shop,
# menu and nuclear buttons, and the kill counter of a defended base.
set -u
bin=$1
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() { out=$("$bin" --headless --world --data-dir "$dir/data" "$@" 2>"$dir/err"); status=$?; }
has() { echo "$out" | grep -q "$1" || { echo "FAIL: $2: wanted $1 in $out"; cat "$dir/err"; fail=1; }; }

run --frames 30
has '"inGameBar":{"energy":"2500 / 5000","kills":"0","metal":"2500 / 5000","nuclear":"1000","population":"0 / 20"}' "a new game's bar"

echo '[{"frame": 10, "click": "InGame/Shop"}]' > "$dir/shop.json"
run --frames 20 --input "$dir/shop.json"
[[ $status -eq 0 ]] || { echo "FAIL: shop click: exit $status"; cat "$dir/err"; fail=1; }
has '"openWindows":\["InGame","HUD","HUDBar","Notices","Pause","Guide","Shop"\]' "the shop button"

echo '[{"frame": 10, "click": "InGame/Settings"}]' > "$dir/menu.json"
run --frames 20 --input "$dir/menu.json"
has '"openWindows":\["InGame","HUD","HUDBar","Notices","Pause","Menu"\]' "the menu button"

# Without a Nuclear Lab the nuclear button (and the D key) start nothing.
echo '[{"frame": 10, "click": "InGame/Nuclear"}, {"frame": 12, "key": "D", "down": true}, {"frame": 13, "key": "D", "down": false}]' > "$dir/nuclear.json"
run --frames 20 --input "$dir/nuclear.json"
[[ $status -eq 0 ]] || { echo "FAIL: nuclear click: exit $status"; cat "$dir/err"; fail=1; }
has '"openWindows":\["InGame","HUD","HUDBar","Notices","Pause","Guide"\]' "the nuclear button without a lab"

# Defenders kill zombies; the bar writes the same count, with group separators.
python3 - "$dir/defence.json" <<'PY'
import json, sys
rows = [{"template": "S_Infantry", "tileX": 47 + i, "tileY": y, "level": 1} for i in range(8) for y in (46, 54)]
json.dump(rows, open(sys.argv[1], "w"))
PY
run --frames 3000 --scenario "$dir/defence.json"
echo "$out" | python3 -c '
import json, sys
s = json.loads(sys.stdin.read())
sys.exit(0 if s["kills"] > 0 and s["inGameBar"]["kills"] == "{:,}".format(s["kills"]) else 1)' ||
  { echo "FAIL: the bar does not show the kills of a defended base: $out"; fail=1; }
exit $fail
