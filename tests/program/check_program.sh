#!/usr/bin/env bash
# Checks the command line: the headless summary, --help, --version, and exit status 2 with a
# one-line message for bad or unknown flags and for bad files (scenario, input script, save).
set -u
bin=$1
data=$2
fail=0
check() { # description, expected status, command...
  local what=$1 want=$2
  shift 2
  out=$("$@" 2>/tmp/ringhold-check-err.$$); got=$?
  if [[ $got -ne $want ]]; then
    echo "FAIL: $what: exit $got, wanted $want"; cat /tmp/ringhold-check-err.$$; fail=1
  fi
}

check "headless run" 0 "$bin" --headless --frames 300 --dt 0.0333
echo "$out" | grep -q '"frames":300' || { echo "FAIL: summary lacks frames: $out"; fail=1; }
[[ $(echo "$out" | wc -l) -eq 1 ]] || { echo "FAIL: summary is not one line"; fail=1; }
check "help" 0 "$bin" --help
echo "$out" | grep -q -- "--headless" || { echo "FAIL: help lacks --headless"; fail=1; }
check "version" 0 "$bin" --version
# Bad flags: status 2 and one line that names the flag.
bad_flags=("--bogus" "--frames" "--frames -3" "--dt zero" "--seed x" "--renderer vulkan" "--headless=1"
  "stray" "--platform Windows" "--headless --scenario x.json" "--headless --save Game"
  "--headless --world --save ../escape" "--screenshot a.png" "--headless --screenshot a.png --frames 3"
  "--gallery --world" "--window-size 800" "--window-size 10x10" "--window-size 800xbig")
for bad in "${bad_flags[@]}"; do
  # shellcheck disable=SC2086
  check "bad flag $bad" 2 "$bin" $bad
  lines=$(wc -l < /tmp/ringhold-check-err.$$)
  [[ $lines -eq 1 ]] || { echo "FAIL: '$bad' printed $lines lines"; cat /tmp/ringhold-check-err.$$; fail=1; }
done
grep -q 'unexpected argument "stray"' <("$bin" stray 2>&1) || { echo "FAIL: a stray argument is not named as such"; fail=1; }

# Bad files: status 2 and one line naming the file, the entry and what is wrong.
files=$(mktemp -d)
bad_file() { # description, flag, contents, text the message must hold
  printf '%s' "$3" > "$files/f.json"
  check "$1" 2 "$bin" --headless --world --frames 3 "$2" "$files/f.json"
  local err
  err=$(cat /tmp/ringhold-check-err.$$)
  [[ $(wc -l < /tmp/ringhold-check-err.$$) -eq 1 && "$err" == *"$files/f.json"* && "$err" == *"$4"* ]] ||
    { echo "FAIL: $1: wanted one line naming the file and '$4', got: $err"; fail=1; }
}
bad_file "scenario level as text" --scenario '[{"template": "S_Infantry", "tileX": 52, "tileY": 50, "level": "two"}]' '"level": "two"'
bad_file "scenario level null" --scenario '[{"template": "S_Infantry", "tileX": 52, "tileY": 50, "level": null}]' '"level": null'
bad_file "scenario level too high" --scenario '[{"template": "S_Infantry", "tileX": 52, "tileY": 50, "level": 9}]' 'level 9'
bad_file "scenario off the grid" --scenario '[{"template": "S_Infantry", "tileX": 100, "tileY": 50}]' 'off the grid'
bad_file "scenario second Command Center" --scenario '[{"template": "S_CommandCenter", "tileX": 20, "tileY": 20}]' 'second Command Center'
bad_file "scenario on a held tile" --scenario '[{"template": "S_Infantry", "tileX": 50, "tileY": 50}]' 'Command Center holds'
bad_file "scenario ambiguous x" --scenario '[{"template": "S_Infantry", "x": 52, "z": 50}]' '"worldX"'
bad_file "scenario unknown template" --scenario '[{"template": "S_Nothing", "tileX": 1, "tileY": 1}]' 'S_Nothing'
bad_file "scenario not JSON" --scenario '[{' 'not valid JSON'
bad_file "input with a bad button" --input '[{"frame": 1, "button": "left"}]' '"button"'
bad_file "input with a bad key" --input '[{"frame": 1, "key": "Hyper"}]' 'unknown key'
RINGHOLD_DATA="$files/nowhere" check "data folder without packs" 2 "$bin" --headless --world --frames 3
[[ $(wc -l < /tmp/ringhold-check-err.$$) -eq 1 ]] && grep -q "RINGHOLD_DATA=$files/nowhere" /tmp/ringhold-check-err.$$ ||
  { echo "FAIL: a data folder without packs is not named in one line:"; cat /tmp/ringhold-check-err.$$; fail=1; }
touch "$files/plain"
check "data folder that is a file" 2 "$bin" --headless --world --frames 3 --data-dir "$files/plain"
grep -q "plain is a file" /tmp/ringhold-check-err.$$ || { echo "FAIL: a data folder that is a file is not named"; fail=1; }
SDL_VIDEODRIVER=offscreen check "screenshot into no folder" 2 "$bin" --world --frames 3 --screenshot "$files/none/shot.png"
grep -q "no folder" /tmp/ringhold-check-err.$$ || { echo "FAIL: a screenshot folder that is missing is not named"; fail=1; }
check "missing scenario" 2 "$bin" --headless --world --frames 3 --scenario "$files/none.json"
grep -q "none.json" /tmp/ringhold-check-err.$$ || { echo "FAIL: a missing scenario is not named"; fail=1; }
# A damaged settings file is named and the game goes on with the defaults.
mkdir -p "$files/config/ringhold"
echo '{"Sound": "loud"}' > "$files/config/ringhold/prefs.json"
XDG_CONFIG_HOME="$files/config" check "bad settings" 0 "$bin" --headless --frames 1
grep -q 'prefs.json: "Sound"' /tmp/ringhold-check-err.$$ || { echo "FAIL: a bad setting is not named"; fail=1; }
# The player's own settings: each bad value named with the default used, the others kept.
echo '{"musicVolume": 250, "interfaceScale": "big", "minimap": false, "best": 7}' > "$files/config/ringhold/settings.json"
XDG_CONFIG_HOME="$files/config" check "bad player settings" 0 "$bin" --headless --frames 1
grep -q 'settings.json: "musicVolume" is 250, not a whole number from 0 to 100; using 100' /tmp/ringhold-check-err.$$ ||
  { echo "FAIL: a bad volume is not named with its default"; fail=1; }
grep -q 'settings.json: "interfaceScale" is "big", not a whole number from 75 to 150; using 100' /tmp/ringhold-check-err.$$ ||
  { echo "FAIL: a bad interface scale is not named with its default"; fail=1; }
grep -q '"best": 7' "$files/config/ringhold/settings.json" || { echo "FAIL: a check run changed the settings file"; fail=1; }
rm -rf "$files"

# A new game's first 122 s: 60 zombies, then the break of wave 1 into wave 2. Same seed, same report.
check "headless world" 0 "$bin" --headless --world --frames 3660 --dt 0.033333 --seed 1
first=$out
for want in '"spawned":60' '"stage":2' '"isBreakTime":true' '"frames":3660'; do
  echo "$first" | grep -q "$want" || { echo "FAIL: world report lacks $want: $first"; fail=1; }
done
check "headless world again" 0 "$bin" --headless --world --frames 3660 --dt 0.033333 --seed 1
[[ "$out" == "$first" ]] || { echo "FAIL: the same seed gave another report"; fail=1; }
scenario=$(mktemp)
# The README's example: both actors stand on the map (one more actor than a bare new game).
echo '[{"template": "S_Infantry", "tileX": 52, "tileY": 50, "level": 1}, {"template": "S_Infantry", "worldX": -1.0, "worldZ": 0.5}]' > "$scenario"
check "bare world" 0 "$bin" --headless --world --frames 1
bare=$(echo "$out" | grep -o '"actors":[0-9]*' | cut -d: -f2)
check "scenario" 0 "$bin" --headless --world --frames 1 --scenario "$scenario"
placed=$(echo "$out" | grep -o '"actors":[0-9]*' | cut -d: -f2)
[[ -n "$bare" && "$placed" -eq $((bare + 2)) ]] || { echo "FAIL: the scenario placed $placed actors over $bare"; fail=1; }
rm -f "$scenario"

# Saving at the end, dumping the files, and starting from the save.
saves=$(mktemp -d)
check "save" 0 "$bin" --headless --world --frames 300 --seed 2 --data-dir "$saves" --save "First try"
echo "$out" | grep -q '"saved":true' || { echo "FAIL: not saved: $out"; fail=1; }
check "dump save" 0 "$bin" --dump-save "$saves/First try.QSD"
echo "$out" | grep -q "GameSaveSystem+SaveData" || { echo "FAIL: dump lacks the root class"; fail=1; }
check "dump list" 0 "$bin" --dump-save "$saves/SaveList.QSD"
echo "$out" | grep -q '"First try"' || { echo "FAIL: list lacks the name"; fail=1; }
check "load" 0 "$bin" --headless --load "First try" --frames 1 --data-dir "$saves"
check "load missing" 2 "$bin" --headless --load "Nothing" --frames 1 --data-dir "$saves"
head -c 100 "$saves/First try.QSD" > "$saves/cut.QSD"
check "dump damaged" 2 "$bin" --dump-save "$saves/cut.QSD"
check "load damaged" 2 "$bin" --headless --load cut --frames 1 --data-dir "$saves"
grep -q 'cut' /tmp/ringhold-check-err.$$ || { echo "FAIL: a damaged save is not named"; fail=1; }
check "refused name" 2 "$bin" --headless --world --frames 1 --data-dir "$saves" --save "../escape"
[[ ! -e "$saves/../escape.QSD" ]] || { echo "FAIL: a save escaped its folder"; fail=1; }
rm -rf "$saves"

# A window run with no display that answers fails at once with one line (no invisible game);
# asked for explicitly, the offscreen driver works, and ALSA's own lines stay off the terminal.
dead=99
while [[ -e /tmp/.X11-unix/X$dead || -e /tmp/.X$dead-lock ]]; do dead=$((dead + 1)); done
DISPLAY=":$dead" WAYLAND_DISPLAY="" SDL_VIDEODRIVER="" check "dead display" 1 timeout 20 "$bin" --world --frames 100000
if ! grep -q "no window backend" /tmp/ringhold-check-err.$$; then
  [[ $(wc -l < /tmp/ringhold-check-err.$$) -eq 1 ]] && grep -q "DISPLAY=:$dead does not answer" /tmp/ringhold-check-err.$$ ||
    { echo "FAIL: a dead display is not named in one line:"; cat /tmp/ringhold-check-err.$$; fail=1; }
  shot=$(mktemp --suffix=.png)
  SDL_VIDEODRIVER=offscreen check "offscreen screenshot" 0 timeout 60 "$bin" --world --frames 3 --screenshot "$shot"
  [[ -s "$shot" ]] || { echo "FAIL: the offscreen run wrote no screenshot"; fail=1; }
  grep -q "ALSA lib" /tmp/ringhold-check-err.$$ && { echo "FAIL: ALSA's lines reach the terminal"; fail=1; }
  rm -f "$shot"
fi

for pack in shaders gui sounds scenes effects sactors; do
  [[ -f "$data/AssetBundles/Linux/$pack" ]] || { echo "FAIL: pack $pack missing"; fail=1; }
done
for n in $(seq 1 33); do [[ -f "$data/AssetBundles/Linux/zombies/zombie$n" ]] || { echo "FAIL: zombies/zombie$n missing"; fail=1; }; done
for n in $(seq 1 16); do [[ -f "$data/AssetBundles/Linux/soldiers/soldier$n" ]] || { echo "FAIL: soldiers/soldier$n missing"; fail=1; }; done
rm -f /tmp/ringhold-check-err.$$
[[ $fail -eq 0 ]] && echo "program checks passed"
exit $fail
