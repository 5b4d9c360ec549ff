#!/usr/bin/env bash
# Short games played through --input on the real packs, the way a player does them with the
# mouse: tap a soldier (a click down and up inside one frame too) and drag it three tiles; drag it onto a wall (it stays); form a row of
# four soldiers and turn it; repair a damaged wall for its price; and on Android the same tap
# and drag with a finger, and a pinch that zooms. The mouse and the fingers aim at points of
# the ground ("ground": [x, z]), so the checks hold wherever the camera starts.
set -u
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export RINGHOLD_BIN=$bin RINGHOLD_TMP=$dir
python3 - <<'PY'
import json, os, subprocess, sys

bin, tmp = os.environ["RINGHOLD_BIN"], os.environ["RINGHOLD_TMP"]

def ground(tx, ty, dx=0.0, dz=0.0):
    # The centre of a tile on the ground, nudged by (dx, dz) world units.
    return [(tx - 50) * 0.5 + dx, (ty - 50) * 0.5 + dz]

def tap(frame, tx, ty):
    return [{"frame": frame, "ground": ground(tx, ty), "button": 0, "down": True},
            {"frame": frame + 2, "button": 0, "down": False}]

def drag(frame, tx, ty, dx, dz):
    # Down on the tile, a small move that makes it a drag, then the move itself.
    return [{"frame": frame, "ground": ground(tx, ty), "button": 0, "down": True},
            {"frame": frame + 2, "ground": ground(tx, ty, 0.15, 0.0)},
            {"frame": frame + 4, "ground": ground(tx, ty, 0.15 + dx, dz)},
            {"frame": frame + 6, "button": 0, "down": False}]

def key(frame, name):
    return [{"frame": frame, "key": name, "down": True}, {"frame": frame + 1, "key": name, "down": False}]

def click(frame, path):
    return [{"frame": frame, "click": path}]

def finger(frame, phase, at, id=0):
    where = {"ground": at} if isinstance(at[0], float) else {"position": at}
    return {"frame": frame, "touches": [dict(id=id, phase=phase, **where)]}

def finger_tap(frame, tx, ty):
    return [finger(frame, "Began", ground(tx, ty)), finger(frame + 1, "Ended", ground(tx, ty))]

def finger_drag(frame, tx, ty, dx, dz):
    return [finger(frame, "Began", ground(tx, ty)), finger(frame + 2, "Moved", ground(tx, ty, 0.15, 0.0)),
            finger(frame + 4, "Moved", ground(tx, ty, 0.15 + dx, dz)), finger(frame + 6, "Ended", ground(tx, ty, 0.15 + dx, dz))]

def pinch(frame, gaps):
    # Two fingers about the screen's centre, their gap in pixels frame by frame, then lifted.
    events = []
    for i, gap in enumerate(gaps):
        phase = "Began" if i == 0 else "Moved"
        events.append({"frame": frame + 2 * i, "touches": [
            {"id": 0, "phase": phase, "position": [640 - gap / 2, 360]},
            {"id": 1, "phase": phase, "position": [640 + gap / 2, 360]}]})
    end = frame + 2 * len(gaps)
    events.append({"frame": end, "touches": [{"id": 0, "phase": "Ended", "position": [640 - gaps[-1] / 2, 360]},
                                             {"id": 1, "phase": "Ended", "position": [640 + gaps[-1] / 2, 360]}]})
    return events

def spread(summary):
    # How far a ground point lies from the screen's centre before and after: a zoom in
    # (a smaller camera size) moves it outwards by the ratio of the sizes.
    (a, b) = [l["at"] for l in summary["located"]]
    return round(abs(b[0] - 640) / abs(a[0] - 640), 2)

def located(frame, *points):
    return [{"frame": frame, "locate": p} for p in points]

def soldiers(*tiles):
    return [{"template": "S_Infantry", "tileX": x, "tileY": y} for x, y in tiles]

ROW = [(56, 56), (57, 56), (58, 56), (59, 56)]
PHONE = ["--platform", "Android"]
# name, scenario, input, frames, what the summary must hold (a field, or a function of the
# summary), and the run's own flags
games = [
    ("a soldier tapped and dragged three tiles", soldiers((56, 56)),
     tap(5, 56, 56) + drag(10, 56, 56, 1.6, 0.0), 30,
     {"selected": "S_Infantry", "selectedTiles": [[59, 56]]}),
    ("a soldier dragged three rows", soldiers((56, 56)),
     tap(5, 56, 56) + drag(10, 56, 56, 0.0, 1.6), 30,
     {"selected": "S_Infantry", "selectedTiles": [[56, 59]]}),
    ("a soldier dragged onto a wall stays", soldiers((56, 56)) + [{"template": "S_Wall", "tileX": 57, "tileY": 56}],
     tap(5, 56, 56) + drag(10, 56, 56, 0.6, 0.0), 30,
     {"selected": "S_Infantry", "selectedTiles": [[56, 56]]}),
    ("a click down and up inside one frame selects", soldiers((56, 56)),
     [{"frame": 5, "ground": ground(56, 56), "button": 0, "down": True}, {"frame": 5, "button": 0, "down": False}], 10,
     {"selected": "S_Infantry", "selectedTiles": [[56, 56]]}),
    ("a tap on bare ground clears the selection", soldiers((56, 56)),
     tap(5, 56, 56) + tap(12, 62, 62), 30,
     {"selected": None, "selectedTiles": []}),
    ("a row of four formed with E", soldiers(*ROW),
     tap(5, 56, 56) + key(10, "E"), 30,
     {"selectedTiles": [[56, 56], [57, 56], [58, 56], [59, 56]]}),
    ("a row of four formed and turned with the HUD's buttons", soldiers(*ROW),
     tap(5, 56, 56) + click(10, "HUD/SelectedInfo/ActorMenu/Row") + click(14, "HUD/SelectedInfo/ActorMenu/Rotation"), 30,
     {"selected": "S_Infantry", "selectedTiles": [[57, 55], [57, 56], [57, 57], [57, 58]]}),
    # A level-1 wall repairs for 100 metal in full: 1234 of 5000 hit points left pays
    # 100 x (1 - 1234 / 5000) = 75.32, so 75.
    ("a damaged wall repaired with the Repair button", [{"template": "S_Wall", "tileX": 56, "tileY": 56, "hp": 1234}],
     tap(5, 56, 56) + click(10, "HUD/SelectedInfo/ActorMenu/Repair"), 30,
     {"selected": "S_Wall", "metal": 2500 - 75, "selectedHp": [5000, 5000]}),
    ("a damaged wall repaired with R", [{"template": "S_Wall", "tileX": 56, "tileY": 56, "hp": 2500}],
     tap(5, 56, 56) + key(10, "R"), 30,
     {"selected": "S_Wall", "metal": 2500 - 50, "selectedHp": [5000, 5000]}),
    ("a wall left damaged costs nothing", [{"template": "S_Wall", "tileX": 56, "tileY": 56, "hp": 2500}],
     tap(5, 56, 56), 30,
     {"selected": "S_Wall", "metal": 2500, "selectedHp": [2500, 5000]}),
    ("Android: a finger taps a soldier and drags it three tiles", soldiers((56, 56)),
     finger_tap(5, 56, 56) + finger_drag(10, 56, 56, 1.6, 0.0), 30,
     {"selected": "S_Infantry", "selectedTiles": [[59, 56]]}, PHONE),
    ("Android: the mouse is no finger", soldiers((56, 56)),
     tap(5, 56, 56), 30, {"selected": None}, PHONE),
    # The camera starts at size 6: spreading the fingers by 250 pixels zooms in to 3.5, the
    # closest; pinching them by 150 zooms out by 3.
    ("Android: spreading two fingers zooms in to the closest", [],
     located(3, [3.0, 3.0]) + pinch(5, [100, 200, 350]) + located(20, [3.0, 3.0]), 30,
     {spread: round(6 / 3.5, 2)}, PHONE),
    ("Android: pinching two fingers zooms out", [],
     located(3, [3.0, 3.0]) + pinch(5, [350, 200]) + located(20, [3.0, 3.0]), 30,
     {spread: round(6 / 9, 2)}, PHONE),
]

failed = 0
for name, scenario, events, frames, wanted, *flags in games:
    with open(os.path.join(tmp, "scenario.json"), "w") as f:
        json.dump(scenario, f)
    with open(os.path.join(tmp, "input.json"), "w") as f:
        json.dump(events, f)
    run = subprocess.run([bin, "--headless", "--world", "--seed", "1", "--frames", str(frames),
                          "--data-dir", os.path.join(tmp, "data"),
                          "--scenario", os.path.join(tmp, "scenario.json"),
                          "--input", os.path.join(tmp, "input.json")] + (flags[0] if flags else []),
                         capture_output=True, text=True)
    lines = [l for l in run.stdout.splitlines() if l.startswith("{")]
    if run.returncode != 0 or not lines:
        print(f"FAIL: {name}: exit {run.returncode}\n{run.stderr[-2000:]}")
        failed += 1
        continue
    summary = json.loads(lines[-1])
    got = lambda k: k(summary) if callable(k) else summary.get(k)
    wrong = {getattr(k, "__name__", k): got(k) for k, v in wanted.items() if got(k) != v}
    if wrong:
        print(f"FAIL: {name}: wanted {wanted}, the game has {wrong}")
        failed += 1
    else:
        print(f"ok: {name}")
sys.exit(1 if failed else 0)
PY
