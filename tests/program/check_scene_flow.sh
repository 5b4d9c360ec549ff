#!/usr/bin/env bash
# The boot path as scripts see it: the lobby after a plain headless run, a scripted click
# into the world, a click on nothing failing the run, and a world's frames counted from the
# end of its loading, so that a saved game loaded and run on agrees with a straight run.
set -u
bin=$1
fail=0
err=$(mktemp)
run() { out=$("$bin" "$@" 2>"$err"); status=$?; }
has() { echo "$out" | grep -q -- "$1" || { echo "FAIL: $2 lacks $1: $out"; fail=1; }; }

run --headless --frames 150
[[ $status -eq 0 ]] || { echo "FAIL: lobby run: exit $status"; cat "$err"; fail=1; }
has '"scene":"Lobby"' "lobby run"
has '"openWindows":\["Lobby"\]' "lobby run"

script=$(mktemp)
echo '[{"frame": 150, "click": "Lobby/Play"}]' > "$script"
run --headless --frames 150 --input "$script"
[[ $status -eq 0 ]] || { echo "FAIL: click run: exit $status"; cat "$err"; fail=1; }
has '"scene":"World"' "click run"

# A click goes through the pointer: the open settings window covers the lobby's Play.
echo '[{"frame": 60, "click": "Lobby/Settings"}, {"frame": 62, "click": "Lobby/Play"}]' > "$script"
run --headless --frames 70 --input "$script"
has '"scene":"Lobby"' "covered click run"
has '"openWindows":\["Lobby","Settings"\]' "covered click run"

echo '[{"frame": 20, "click": "Lobby/NoSuchButton"}]' > "$script"
run --headless --frames 150 --input "$script"
[[ $status -eq 1 ]] || { echo "FAIL: a click on nothing: exit $status, wanted 1"; fail=1; }
grep -q 'Lobby/NoSuchButton' "$err" || { echo "FAIL: the failed click does not name its path"; cat "$err"; fail=1; }
echo '[{"frame": 20, "click": "Menu/Window/Save"}]' > "$script"
run --headless --frames 150 --input "$script"
[[ $status -eq 1 ]] || { echo "FAIL: a click on a closed window: exit $status, wanted 1"; fail=1; }
echo '[{"frame": 20, "click": 5}]' > "$script"
run --headless --frames 150 --input "$script"
[[ $status -eq 2 ]] || { echo "FAIL: a click without a path: exit $status, wanted 2"; fail=1; }

run --headless --world --frames 30
has '"frames":30' "world run"
has '"openWindows":\["InGame","HUD","HUDBar","Notices","Pause","Guide"\]' "world run (the first hint shows)"
echo "$out" | grep -q '"loadingFrames":[1-9]' || { echo "FAIL: world run lacks its loading frames: $out"; fail=1; }

# Saved at frame 900, loaded and run 900 frames: the world agrees with a straight 1800.
saves=$(mktemp -d)
pick() { echo "$1" | grep -o '"\(actors\|commandCenterHp\|live\|kills\|stage\|timer\|isBreakTime\|energy\|metal\)":[^,}]*' | sort | tr '\n' ' '; }
run --headless --world --frames 900 --seed 3 --data-dir "$saves" --save "Half"
run --headless --load "Half" --frames 900 --seed 3 --data-dir "$saves"
loaded=$(pick "$out")
run --headless --world --frames 1800 --seed 3 --data-dir "$saves"
straight=$(pick "$out")
[[ "$loaded" == "$straight" ]] || { echo "FAIL: loaded and run on: $loaded; straight: $straight"; fail=1; }
rm -rf "$saves" "$script" "$err"
[[ $fail -eq 0 ]] && echo "scene flow checks passed"
exit $fail
