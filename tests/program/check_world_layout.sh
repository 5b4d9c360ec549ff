#!/usr/bin/env bash
# The world's screens at 1280x720, 1920x1080 and 800x600, in a real (offscreen) window with
# the real fonts: the bar alone, a damaged wall, the Command Center, a soldier and a row of
# them selected, the menu open, and a bought wall being placed. The game reports the layout's faults in its summary
# (buttons or texts reaching into each other, a text wider than its box, anything off the
# screen); every one fails the check. The screenshots stay in OUT for a look.
# Usage: check_world_layout.sh PROGRAM OUT
set -u
bin=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png
export RINGHOLD_BIN=$bin RINGHOLD_OUT=$out
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy python3 - <<'PY'
import json, os, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

bin, out = os.environ["RINGHOLD_BIN"], os.environ["RINGHOLD_OUT"]

def tap(frame, tx, ty):
    at = [(tx - 50) * 0.5, (ty - 50) * 0.5]
    return [{"frame": frame, "ground": at, "button": 0, "down": True}, {"frame": frame + 2, "button": 0, "down": False}]

def key(frame, name):
    return [{"frame": frame, "key": name, "down": True}, {"frame": frame + 1, "key": name, "down": False}]

scenario = [{"template": "S_Wall", "tileX": 54, "tileY": 56, "hp": 1234}] + \
           [{"template": "S_Infantry", "tileX": x, "tileY": 58} for x in range(56, 60)]
screens = {
    "bar": [],
    "wall": tap(5, 54, 56),
    "command_center": tap(5, 50, 50),
    "soldier": tap(5, 56, 58),
    "row": tap(5, 56, 58) + key(10, "E"),
    "menu": [{"frame": 5, "click": "InGame/Settings"}],
    "placing_a_wall": [{"frame": 5, "click": "InGame/Shop"},
                       {"frame": 8, "click": "Shop/Panel_Shop/Scroll View/Building/ShopItem1"}],
}
sizes = ["1280x720", "1920x1080", "800x600"]
os.makedirs(os.path.join(out, "input"), exist_ok=True)
with open(os.path.join(out, "input", "scenario.json"), "w") as f:
    json.dump(scenario, f)

def run(screen, size):
    script = os.path.join(out, "input", screen + ".json")
    shot = os.path.join(out, f"{screen}_{size}.png")
    r = subprocess.run([bin, "--world", "--seed", "1", "--frames", "20", "--window-size", size,
                        "--data-dir", os.path.join(out, "input", "data"),
                        "--scenario", os.path.join(out, "input", "scenario.json"),
                        "--input", script, "--screenshot", shot], capture_output=True, text=True)
    lines = [l for l in r.stdout.splitlines() if l.startswith("{")]
    if r.returncode != 0 or not lines:
        return [f"exit {r.returncode}: {r.stderr.strip()[-500:]}"]
    return json.loads(lines[-1])["layoutFaults"]

for screen, events in screens.items():
    with open(os.path.join(out, "input", screen + ".json"), "w") as f:
        json.dump(events, f)
jobs = [(s, z) for s in screens for z in sizes]
with ThreadPoolExecutor(max_workers=3) as pool:
    results = list(pool.map(lambda j: run(*j), jobs))
failed = 0
for (screen, size), faults in zip(jobs, results):
    if faults:
        failed += 1
        print(f"FAIL: {screen} at {size}:")
        for fault in faults:
            print("   ", fault)
print(f"{len(jobs) - failed} of {len(jobs)} screens laid out soundly (screenshots in {out})")
sys.exit(1 if failed else 0)
PY
