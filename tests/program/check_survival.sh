#!/usr/bin/env bash
# A new game's first three waves against the golden walled base (walls all round, turrets,
# infantry, a medic, miners, power plants): the Command Center stands, zombies die, and energy
# and metal move as production and mining say.
set -u
bin=$1
scenario=$2
out=$("$bin" --headless --world --seed 7 --frames 22230 --dt 0.033333 --scenario "$scenario" 2>/dev/null | tail -n 1)
python3 - "$out" <<'PY'
import json, sys
s = json.loads(sys.argv[1])
problems = []
if s["gameOver"] or s["commandCenterHp"] <= 0: problems.append("the Command Center fell")
if s["stage"] < 4 or not s["isBreakTime"]: problems.append("three waves did not pass (stage %d)" % s["stage"])
if s["kills"] < 100: problems.append("only %d kills" % s["kills"])
if s["energy"] <= 2500: problems.append("energy did not grow (%d)" % s["energy"])
if s["metal"] <= 2500: problems.append("metal did not grow (%d)" % s["metal"])
if problems:
    print("FAIL: " + "; ".join(problems) + "\n" + sys.argv[1]); sys.exit(1)
print("survival: three waves held, %d kills, energy %d, metal %d" % (s["kills"], s["energy"], s["metal"]))
PY
