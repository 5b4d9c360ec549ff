#!/usr/bin/env bash
# The player's time in the real program: a faster game is the same game (x2 and x3 end in the
# state of as many seconds at x1); a paused game stands still for 600 frames, a research and
# the wave clock included, and P, Pause, 1, 2, 3 and N do what the buttons do; autosaves come
# at the start of the breaks and every 5 minutes of play, take turns in three slots, and leave
# a player's own save alone; the lobby's Continue loads the newest save, skips one that cannot
# be read with a notice, and is not there without saves.
# Usage: check_play_time.sh PROGRAM GOLDEN_SCENARIO
set -u
bin=$1
golden=$2
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() { out=$("$bin" --headless "$@" 2>"$dir/err" | tail -n 1; exit "${PIPESTATUS[0]}"); status=$?; }
field() { echo "$out" | python3 -c "import json, sys; s = json.loads(sys.stdin.read()); print(json.dumps($1))"; }
want() { [[ "$1" == "$2" ]] || { echo "FAIL: $3: wanted $2, got $1"; echo "$out" | cut -c1-2000; cat "$dir/err"; fail=1; }; }
game() { run --world --seed 7 --scenario "$golden" --state-hash "$@"; }

# --- A faster game is the same game: 30 s of a defended base (zombies come from the first second).
game --frames 900
plain=$(field 's["stateHash"]')
game --frames 300 --speed 3
want "$(field 's["stateHash"]')" "$plain" "x3 for 300 frames ends as x1 for 900"
want "$(field '[s["speed"], s["frames"]]')" "[3, 900]" "x3 runs three steps a frame"
game --frames 450 --speed 2
want "$(field 's["stateHash"]')" "$plain" "x2 for 450 frames ends as x1 for 900"
# The speed keys give the same game as the flag.
echo '[{"frame": 1, "key": "3"}]' > "$dir/three.json"
game --frames 300 --input "$dir/three.json"
want "$(field '[s["stateHash"], s["speed"]]')" "[$plain, 3]" "the key 3"
run --world --speed 4
want "$status" "2" "--speed 4 is refused"
run --speed 2
want "$status" "2" "--speed without a game is refused"

# --- Paused: a research under way, zombies marching; P in frame 421 stops the world from the next.
python3 - "$golden" "$dir" <<'PY'
import json, sys
base = json.load(open(sys.argv[1]))
base += [{"template": "S_EngineeringBay", "tileX": 44, "tileY": 44}]
base += [{"template": "S_Energy", "tileX": x, "tileY": y, "level": 3} for x, y in ((56, 44), (44, 56), (56, 56))]
json.dump(base, open(sys.argv[2] + "/base.json", "w"))
def pixel(tx, ty):  # the screen point over a tile at the start camera (as check_research.sh)
    x, z = (tx - 50) * 0.5, (ty - 50) * 0.5
    right, up = -0.7071 * (x + z), 0.5 * (x - z)
    return [round(640 + right * 60), round(360 + up * 60 + 10)]
research = [{"frame": 400, "mouse": pixel(44, 44)}, {"frame": 400, "button": 0, "down": True},
            {"frame": 401, "button": 0, "down": False},
            {"frame": 403, "click": "HUD/SelectedInfo/ActorMenu/InfantryWeapons"},
            {"frame": 405, "click": "UpgradeInfo/Window/Button_Confirm"}]
json.dump(research, open(sys.argv[2] + "/research.json", "w"))
json.dump(research + [{"frame": 421, "key": "P"}], open(sys.argv[2] + "/paused.json", "w"))
# Paused, the camera still pans by the Home button and the shop opens.
json.dump(research + [{"frame": 421, "key": "Pause"}, {"frame": 500, "click": "InGame/Shop"}],
          open(sys.argv[2] + "/paused_shop.json", "w"))
# P again resumes; 2 sets the speed.
json.dump([{"frame": 5, "key": "P"}, {"frame": 6, "key": "P", "down": False}, {"frame": 9, "key": "P"},
           {"frame": 12, "key": "2"}], open(sys.argv[2] + "/resume.json", "w"))
PY
pgame() { run --world --seed 7 --dt 0.5 --scenario "$dir/base.json" --state-hash "$@"; }
pgame --frames 421 --input "$dir/research.json"
before=$(field '[s["stateHash"], s["research"], s["timer"], s["live"]]')
want "$(field 's["research"]')" '{"InfantryWeapons": {"level": 0, "wait": true}}' "the research runs before the pause"
pgame --frames 1021 --input "$dir/paused.json"
want "$(field '[s["stateHash"], s["research"], s["timer"], s["live"]]')" "$before" "600 paused frames change nothing"
want "$(field '[s["paused"], s["speed"], s["playControls"]["pausedNotice"]]')" "[true, 0, true]" "paused, with its notice"
pgame --frames 1021 --input "$dir/paused_shop.json"
want "$(field '[s["stateHash"], s["openWindows"][-1]]')" "$(echo "$before" | python3 -c 'import json,sys; print(json.dumps([json.load(sys.stdin)[0], "Shop"]))')" "the shop opens while paused (Pause key)"
run --world --frames 20 --input "$dir/resume.json"
want "$(field '[s["paused"], s["speed"], s["playControls"]["pausedNotice"]]')" "[false, 2, false]" "P resumes, 2 sets the speed"

# --- Next wave: N in the first break (from 120 s) starts wave 2 at once; outside a break it says why not.
echo '[{"frame": 250, "key": "N"}]' > "$dir/next.json"
run --world --dt 0.5 --frames 250 --input "$dir/next.json"
want "$(field '[s["isBreakTime"], s["stage"], s["timer"]]')" "[false, 2, 180.0]" "N ends the break"
echo '[{"frame": 10, "key": "N"}]' > "$dir/early.json"
run --world --frames 12 --input "$dir/early.json"
want "$(field '[s["isBreakTime"], s["stage"], s["messages"][-1]["key"], s["messages"][-1]["text"]]')" \
  '[false, 1, "NoBreak", "The next wave can only be called during a break"]' "N during a wave"
echo '[{"frame": 245, "click": "Pause/NextWave"}]' > "$dir/button.json"
run --world --dt 0.5 --frames 246 --input "$dir/button.json"
want "$(field '[s["isBreakTime"], s["stage"]]')" "[false, 2]" "the Next wave button"

# --- Autosave: a player's save first, then three breaks and the 5-minute saves in between.
saves="$dir/saves"
run --world --frames 10 --data-dir "$saves" --save Mine
mine=$(sha256sum "$saves/Mine.QSD")
run --world --seed 7 --dt 0.5 --frames 1500 --data-dir "$saves" --scenario "$golden"
# Breaks begin at 120, 430 and 740 s (frames 240, 860, 1480); 300 s of play after an autosave
# comes at 420 and 720 s.
want "$(field '[[a["slot"], a["wave"]] for a in s["autosaves"]]')" \
  '[["Autosave 1", 2], ["Autosave 2", 2], ["Autosave 3", 3], ["Autosave 1", 3], ["Autosave 2", 4]]' "autosaves take turns"
want "$(field '[a["frame"] for a in s["autosaves"]]')" "[240, 840, 860, 1460, 1480]" "autosave frames"
want "$(sha256sum "$saves/Mine.QSD")" "$mine" "the player's save is untouched"
"$bin" --dump-save "$saves/SaveList.QSD" > "$dir/list.txt" 2>&1
for name in Mine "Autosave 1" "Autosave 2" "Autosave 3"; do
  grep -q "\"$name\"" "$dir/list.txt" || { echo "FAIL: the save list lacks $name"; cat "$dir/list.txt"; fail=1; }
done
run --load "Autosave 1" --frames 1 --data-dir "$saves"
want "$(field '[s["stage"], s["currentSave"]]')" '[3, "Autosave 1"]' "an autosave loads"
# The save window keeps the slot names for the autosaves: a player's save there is refused.
python3 - "$dir" <<'PY'
import json, sys
events = [{"frame": 5, "click": "InGame/Settings"}, {"frame": 8, "click": "Menu/Window/Save"},
          {"frame": 11, "click": "SaveGame/Window/Input"}]
for i in range(8):  # the field holds the first save's name: rub it out
    events += [{"frame": 13 + 2 * i, "key": "Backspace"}, {"frame": 14 + 2 * i, "key": "Backspace", "down": False}]
events += [{"frame": 31, "text": "Autosave 2"}, {"frame": 33, "click": "SaveGame/Window/OK"}]
json.dump(events, open(sys.argv[1] + "/slot_name.json", "w"))
PY
before_slot=$(sha256sum "$saves/Autosave 2.QSD")
run --world --frames 40 --data-dir "$saves" --input "$dir/slot_name.json"
want "$(field '[s["openWindows"][-2:], s["currentSave"]]')" '[["SaveGame", "MessageBox"], null]' "a save named after a slot is refused"
want "$(sha256sum "$saves/Autosave 2.QSD")" "$before_slot" "the refused save wrote nothing"
# A headless run without a save folder of its own writes no autosave.
home="$dir/home"
XDG_DATA_HOME="$home" run --world --dt 0.5 --frames 260
want "$(field 's["autosaves"]')" "[]" "no autosave without --data-dir"
[[ ! -e "$home/ringhold" ]] || { echo "FAIL: a headless run wrote into the player's folder"; ls -R "$home"; fail=1; }

# --- Continue: the newest save of any kind.
echo '[{"frame": 100, "click": "Lobby/Continue"}]' > "$dir/continue.json"
touch -d '2026-01-01 10:00' "$saves"/Autosave*.QSD
touch -d '2026-01-01 11:00' "$saves/Autosave 2.QSD"
touch -d '2026-01-01 12:00' "$saves/Mine.QSD"
run --frames 300 --input "$dir/continue.json" --data-dir "$saves"
want "$(field '[s["scene"], s["currentSave"]]')" '["World", "Mine"]' "Continue loads the newest (a player's save)"
touch -d '2026-01-01 13:00' "$saves/Autosave 3.QSD"
run --frames 300 --input "$dir/continue.json" --data-dir "$saves"
want "$(field 's["currentSave"]')" '"Autosave 3"' "Continue loads the newest (an autosave)"
head -c 100 /dev/urandom > "$saves/Autosave 3.QSD"
touch -d '2026-01-01 13:00' "$saves/Autosave 3.QSD"
run --frames 220 --input "$dir/continue.json" --data-dir "$saves"
want "$(field '[s["currentSave"], s["playControls"]["notice"]]')" \
  '["Mine", "The saved game Autosave 3 cannot be read"]' "Continue skips a save that cannot be read"
mkdir -p "$dir/empty"
run --frames 300 --input "$dir/continue.json" --data-dir "$dir/empty"
want "$status" "1" "no Continue without saves"
grep -q "Lobby/Continue" "$dir/err" || { echo "FAIL: the failed click names Lobby/Continue"; cat "$dir/err"; fail=1; }

[[ $fail -eq 0 ]] && echo "play time: all checks passed"
exit $fail
