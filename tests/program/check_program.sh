#!/usr/bin/env bash
# Checks the command line: the headless summary, --help, --version, and exit status 2 with a
# one-line message for bad or unknown flags.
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
for bad in "--bogus" "--frames" "--frames -3" "--dt zero" "--seed x" "--renderer vulkan" "--headless=1"; do
  # shellcheck disable=SC2086
  check "bad flag $bad" 2 "$bin" $bad
  lines=$(wc -l < /tmp/ringhold-check-err.$$)
  [[ $lines -eq 1 ]] || { echo "FAIL: '$bad' printed $lines lines"; fail=1; }
done
# A new game's first 122 s: 60 zombies, then the break of wave 1 into wave 2. Same seed, same report.
check "headless world" 0 "$bin" --headless --world --frames 3660 --dt 0.033333 --seed 1
first=$out
for want in '"spawned":60' '"stage":2' '"isBreakTime":true' '"frames":3660'; do
  echo "$first" | grep -q "$want" || { echo "FAIL: world report lacks $want: $first"; fail=1; }
done
check "headless world again" 0 "$bin" --headless --world --frames 3660 --dt 0.033333 --seed 1
[[ "$out" == "$first" ]] || { echo "FAIL: the same seed gave another report"; fail=1; }
scenario=$(mktemp)
echo '[{"template": "S_Infantry", "tileX": 52, "tileY": 50, "level": 1}]' > "$scenario"
check "scenario" 0 "$bin" --headless --world --frames 30 --scenario "$scenario"
echo '[{"template": "S_Nothing", "x": 0, "z": 0}]' > "$scenario"
check "bad scenario" 2 "$bin" --headless --world --frames 30 --scenario "$scenario"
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
check "load missing" 1 "$bin" --headless --load "Nothing" --frames 1 --data-dir "$saves"
head -c 100 "$saves/First try.QSD" > "$saves/cut.QSD"
check "dump damaged" 1 "$bin" --dump-save "$saves/cut.QSD"
check "refused name" 1 "$bin" --headless --world --frames 1 --data-dir "$saves" --save "../escape"
[[ ! -e "$saves/../escape.QSD" ]] || { echo "FAIL: a save escaped its folder"; fail=1; }
rm -rf "$saves"

for pack in shaders gui sounds scenes effects sactors; do
  [[ -f "$data/AssetBundles/Linux/$pack" ]] || { echo "FAIL: pack $pack missing"; fail=1; }
done
for n in $(seq 1 33); do [[ -f "$data/AssetBundles/Linux/zombies/zombie$n" ]] || { echo "FAIL: zombies/zombie$n missing"; fail=1; }; done
for n in $(seq 1 16); do [[ -f "$data/AssetBundles/Linux/soldiers/soldier$n" ]] || { echo "FAIL: soldiers/soldier$n missing"; fail=1; }; done
rm -f /tmp/ringhold-check-err.$$
[[ $fail -eq 0 ]] && echo "program checks passed"
exit $fail
