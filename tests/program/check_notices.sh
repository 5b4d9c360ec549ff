#!/usr/bin/env bash
# What the game tells a scripted player, read from the headless summary: the wave clock's
# values against the spawner's through a wave's end, the notices of presses made through the
# normal pointer path that cannot be done, and the alerts of a wall under attack far from
# the base (one per ten seconds in its area).
set -u
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export RINGHOLD_BIN=$bin RINGHOLD_DIR=$dir
python3 - <<'PY'
import json, math, os, subprocess, sys
bin, d = os.environ["RINGHOLD_BIN"], os.environ["RINGHOLD_DIR"]
failed = 0
def run(*args):
    r = subprocess.run([bin, "--headless", "--world", "--seed", "1", "--data-dir", os.path.join(d, "data")] + list(args),
                       capture_output=True, text=True)
    lines = [l for l in r.stdout.splitlines() if l.startswith("{")]
    if r.returncode != 0 or not lines:
        sys.exit("FAIL: %s: exit %d: %s" % (" ".join(args), r.returncode, r.stderr[-400:]))
    return json.loads(lines[-1])
def check(ok, what, s):
    global failed
    if not ok:
        failed = 1
        print("FAIL: %s: %s" % (what, json.dumps({k: s.get(k) for k in ("wave", "stage", "isBreakTime", "timer", "live", "messages", "alerts")})[:1500]))

# The clock at a few moments of the first wave, its end and the break: what it shows is the
# spawner's stage, phase and timer rounded up to whole seconds, and the zombies alive.
for frames in (1, 30, 1799, 3599, 3601, 3630):
    s = run("--frames", str(frames))
    w = s["wave"]
    check(w["stage"] == s["stage"] and w["phase"] == ("break" if s["isBreakTime"] else "wave")
          and w["secondsLeft"] == max(0, math.ceil(s["timer"] - 0.001)) and w["zombiesAlive"] == s["live"], "the clock after %d frames" % frames, s)
s = run("--frames", "3630")
check(s["wave"]["phase"] == "break" and s["wave"]["stage"] == 2 and
      [m["text"] for m in s["messages"] if m["key"] == "WaveCleared"] == ["Wave 1 held"], "the first wave held", s)

# Presses that cannot be done, each through the pointer path.
presses = [{"frame": 5, "click": "InGame/Nuclear"}, {"frame": 7, "click": "InGame/Shop"},
           {"frame": 9, "click": "Shop/Panel_Shop/Tabs/Machine"},
           {"frame": 11, "click": "Shop/Panel_Shop/Scroll View/Machine/ShopItem2"},
           {"frame": 13, "click": "Shop/Panel_Shop/Tabs/Building"},
           {"frame": 15, "click": "Shop/Panel_Shop/Scroll View/Building/ShopItem5"}]
with open(os.path.join(d, "presses.json"), "w") as f:
    json.dump(presses, f)
s = run("--frames", "20", "--input", os.path.join(d, "presses.json"))
want = [{"frame": 5, "key": "NeedsNuclearLab", "text": "Needs a Nuclear laboratory"},
        {"frame": 11, "key": "NeedsBuilding", "text": "Needs a Factory"},
        {"frame": 15, "key": "NotEnoughMetal", "text": "Not enough metal: 10000 needed"}]
check(s["messages"] == want and s["placing"] is None and s["metal"] == 2500, "the presses that cannot be done", s)

# A wall in the far corner under attack for 35 seconds: its area alerts every ten seconds.
with open(os.path.join(d, "attack.json"), "w") as f:
    json.dump([{"template": "S_Wall", "tileX": 8, "tileY": 90, "level": 3}, {"template": "S_Zombie_30", "tileX": 9, "tileY": 90}], f)
s = run("--frames", "1050", "--scenario", os.path.join(d, "attack.json"))
corner = [a for a in s["alerts"] if a["tile"][0] < 10 and a["tile"][1] >= 90]
gaps = [b["frame"] - a["frame"] for a, b in zip(corner, corner[1:])]
check(len(corner) in (3, 4) and all(g >= 300 for g in gaps) and not any(a["loud"] for a in corner),
      "one alert every ten seconds for the attacked corner", s)
attacks = [m for m in s["messages"] if m["key"] == "BaseUnderAttack"]
check(len(attacks) == len(s["alerts"]) and all(m["text"] == "The base is under attack" for m in attacks), "an attack notice per alert", s)
# The lobby has no notice stack: Load with no save chosen answers with a message box.
with open(os.path.join(d, "lobby.json"), "w") as f:
    json.dump([{"frame": 60, "click": "Lobby/Load"}, {"frame": 70, "click": "LoadGame/Window/OK"}], f)
r = subprocess.run([bin, "--headless", "--frames", "90", "--data-dir", os.path.join(d, "lobby-data"), "--input",
                    os.path.join(d, "lobby.json")], capture_output=True, text=True)
lobby = json.loads([l for l in r.stdout.splitlines() if l.startswith("{")][-1]) if r.returncode == 0 else {}
check(lobby.get("openWindows") == ["Lobby", "LoadGame", "MessageBox"], "a press in the lobby that cannot be done says why", lobby)
print("notices: %s" % ("FAIL" if failed else "the clock, the presses' notices and the attack alerts are as they should be"))
sys.exit(failed)
PY
