#!/usr/bin/env bash
# The world's screens at 1280x720, 1920x1080, 800x600 and 1599x880 (not 16:9), in a real (offscreen) window with
# the real fonts: the bar alone, a damaged wall, the Command Center, a soldier and a row of
# them selected, the menu open, a bought wall being placed, and warriors with their HP bars
# in a fight (the bars follow the world and are only looked at), and a game paused in its
# first break (the Paused notice, Next wave, an autosave's notice). The game reports the layout's faults in its summary
# (buttons or texts reaching into each other, a text wider than its box, anything off the
# screen); every one fails the check. The panel, the menu, the paused break and the settings
# are checked in five more languages with long words or other scripts, at 1280x720 (everything
# scales alike), and so are the wave clock with its banner and a stack of notices from presses
# that could not be done, and an attack out of sight with its alert, its notice and its arrow
# at the edge; the settings and the help card also at 75 % and 150 % interface scale.
# The screenshots stay in OUT for a look.
# Usage: check_world_layout.sh PROGRAM OUT
set -u
bin=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png
export RINGHOLD_BIN=$bin RINGHOLD_OUT=$out
# The games these runs end keep their best in a settings file of their own, not the player's.
export XDG_CONFIG_HOME=$out/input/config
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy python3 - <<'PY'
import json, os, shutil, subprocess, sys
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
    # Paused in the first break (half-second frames): the Paused notice, Next wave with the
    # break's time, the autosave's notice, x2 chosen.
    "paused_break": [{"frame": 244, "key": "2"}, {"frame": 245, "key": "P"}],
    "settings": [{"frame": 5, "click": "InGame/Settings"}, {"frame": 8, "click": "Menu/Window/Settings"}],
    "help_card": key(5, "F1"),
}
# Screens played on a world of their own.
fights = [{"template": "S_Warrior", "tileX": 56, "tileY": 56}, {"template": "S_Warrior", "tileX": 55, "tileY": 57},
          {"template": "S_Zombie_30", "tileX": 57, "tileY": 56}, {"template": "S_Zombie_30", "tileX": 56, "tileY": 58}]
screens["hp_bars"] = []
# Four presses that cannot be done while the first wave's banner is still up.
screens["notices"] = [{"frame": 5, "click": "InGame/Nuclear"}, {"frame": 7, "click": "InGame/Shop"},
                      {"frame": 9, "click": "Shop/Panel_Shop/Tabs/Machine"},
                      {"frame": 11, "click": "Shop/Panel_Shop/Scroll View/Machine/ShopItem2"},
                      {"frame": 13, "click": "Shop/Panel_Shop/Tabs/Building"},
                      {"frame": 15, "click": "Shop/Panel_Shop/Scroll View/Building/ShopItem5"},
                      {"frame": 17, "click": "Shop/Exit"}]
screens["alert"] = []
attack = [{"template": "S_Wall", "tileX": 8, "tileY": 90, "level": 3}, {"template": "S_Zombie_30", "tileX": 9, "tileY": 90}]
# A base that falls at once to the zombies beside it: the end window.
falling = [{"template": "S_CommandCenter", "hp": 40}] + \
          [{"template": "S_Zombie_3", "tileX": x, "tileY": y} for x, y in [(52, 50), (48, 50), (50, 52), (50, 48)]]
screens["game_over"] = []
# The load window's rows, each telling its save (every language's folder holds one).
screens["load_rows"] = [{"frame": 5, "click": "InGame/Settings"}, {"frame": 8, "click": "Menu/Window/Load"}]
own_world = {"hp_bars": fights, "alert": attack, "game_over": falling}
sizes = ["1280x720", "1920x1080", "800x600", "1599x880"]  # and an odd size a window manager gives
os.makedirs(os.path.join(out, "input"), exist_ok=True)
for name, actors in [("scenario", scenario)] + list(own_world.items()):
    with open(os.path.join(out, "input", name + "_world.json"), "w") as f:
        json.dump(actors, f)

# Rows of the language window, in the order of the languages.
languages = {"English": 0, "Deutsch": 3, "Japanese": 4, "Russian": 9, "Korean": 10, "Tiengviet": 14}

def data_dir(language):
    return os.path.join(out, "input", "data_" + language)

def choose(language):
    # The language is chosen as a player does, and the game keeps it in its data folder.
    row = "Languages/Window/Scroll View/Viewport/Grid/Language%02d" % languages[language]
    events = [{"frame": 5, "click": "InGame/Settings"}, {"frame": 8, "click": "Menu/Window/Language/On"},
              {"frame": 11, "click": row}]
    script = os.path.join(out, "input", "choose_" + language + ".json")
    with open(script, "w") as f:
        json.dump(events, f)
    r = subprocess.run([bin, "--headless", "--world", "--frames", "15", "--data-dir", data_dir(language),
                        "--input", script, "--save", "Layout " + language], capture_output=True, text=True)
    return r.returncode == 0

# The player's interface scale, from a settings folder of its own.
def config_dir(scale):
    folder = os.path.join(out, "input", f"config_{scale}")
    os.makedirs(os.path.join(folder, "ringhold"), exist_ok=True)
    with open(os.path.join(folder, "ringhold", "settings.json"), "w") as f:
        json.dump({"interfaceScale": scale}, f)
    return folder

def run(screen, size, language="English", scale=100):
    script = os.path.join(out, "input", screen + ".json")
    shot = os.path.join(out, f"{screen}_{size}.png" if language == "English" else f"{screen}_{language}.png")
    if scale != 100:
        shot = os.path.join(out, f"{screen}_{size}_{scale}.png")
    frames = {"hp_bars": "60", "alert": "60", "game_over": "60", "paused_break": "250"}.get(screen, "20")  # the warriors (the wall) are hit by then
    pace = ["--dt", "0.5"] if screen == "paused_break" else []
    # A game holds its data folder while it runs: each run of the pool plays on a copy.
    own = os.path.join(out, "input", f"data_{screen}_{size}_{language}_{scale}")
    shutil.rmtree(own, ignore_errors=True)
    shutil.copytree(data_dir(language), own)
    r = subprocess.run([bin, "--world", "--seed", "1", "--frames", frames, "--window-size", size, *pace,
                        "--data-dir", own,
                        "--scenario", os.path.join(out, "input", (screen if screen in own_world else "scenario") + "_world.json"),
                        "--input", script, "--screenshot", shot], capture_output=True, text=True,
                       env=dict(os.environ, XDG_CONFIG_HOME=config_dir(scale)))
    lines = [l for l in r.stdout.splitlines() if l.startswith("{")]
    if r.returncode != 0 or not lines:
        return [f"exit {r.returncode}: {r.stderr.strip()[-500:]}"]
    return json.loads(lines[-1])["layoutFaults"]

for screen, events in screens.items():
    with open(os.path.join(out, "input", screen + ".json"), "w") as f:
        json.dump(events, f)
for language in languages:
    if not choose(language):
        print(f"FAIL: {language} could not be chosen in the language window")
        sys.exit(1)
jobs = [(s, z, "English", 100) for s in screens for z in sizes]
jobs += [(s, "1280x720", l, 100) for s in ("wall", "menu", "placing_a_wall", "notices", "alert", "paused_break", "game_over",
                                           "load_rows", "settings")
         for l in languages if l != "English"]
# Both ends of the interface scale.
jobs += [(s, z, "English", scale) for scale in (75, 150) for s in ("command_center", "menu", "placing_a_wall", "settings", "help_card")
         for z in sizes]
with ThreadPoolExecutor(max_workers=3) as pool:
    results = list(pool.map(lambda j: run(*j), jobs))
failed = 0
for (screen, size, language, scale), faults in zip(jobs, results):
    if faults:
        failed += 1
        print(f"FAIL: {screen} at {size} in {language} at {scale} %:")
        for fault in faults:
            print("   ", fault)
print(f"{len(jobs) - failed} of {len(jobs)} screens laid out soundly (screenshots in {out})")
sys.exit(1 if failed else 0)
PY
