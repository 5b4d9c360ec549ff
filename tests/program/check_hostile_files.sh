#!/usr/bin/env bash
# Hostile and odd files where the game reads one: nested 50,000 deep, a directory, a FIFO,
# damaged or missing packs, a 1 MB value, save names with a line break or too long for a
# file, and a data folder another game holds. Every case must end in one line on stderr that
# names the file (or the flag) and what is wrong, with the right status, and never hang.
# Usage: check_hostile_files.sh PROGRAM DATA_DIR
set -u
bin=$1
data=$(cd "$2" && pwd)
fail=0
work=$(mktemp -d)
holder=""
trap '[[ -n "$holder" ]] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
err="$work/stderr"

# case: description, wanted status, text the one line must hold, command...
case_() {
  local what=$1 want=$2 text=$3
  shift 3
  timeout 60 "$@" >/dev/null 2>"$err"
  local got=$? lines
  lines=$(wc -l < "$err")
  if [[ $got -ne $want ]]; then
    echo "FAIL: $what: exit $got, wanted $want"; head -c 2000 "$err"; fail=1
  elif [[ $lines -ne 1 ]]; then
    echo "FAIL: $what: $lines lines on stderr, wanted one:"; head -c 2000 "$err"; fail=1
  elif ! grep -qF -- "$text" "$err"; then
    echo "FAIL: $what: the line does not say '$text':"; head -c 2000 "$err"; fail=1
  elif (( $(wc -c < "$err") > 600 )); then
    echo "FAIL: $what: a line of $(wc -c < "$err") characters"; fail=1
  fi
}
game=("$bin" --headless --world --frames 3)
fresh() { rm -rf "$work/saves" "$work/config"; mkdir -p "$work/saves" "$work/config/ringhold"; }
export XDG_CONFIG_HOME="$work/config"

python3 -c "print('[' * 50000 + ']' * 50000)" > "$work/deep.json"
python3 -c "print('{\"Sound\": ' + '[' * 50000 + ']' * 50000 + '}')" > "$work/deep_prefs.json"
python3 -c "print('{\"Sound\": \"' + 'x' * 1000000 + '\"}')" > "$work/huge_prefs.json"
mkdir "$work/folder.json"
mkfifo "$work/fifo.json"

# 1. Deep nesting: a flag's file is refused (2); the settings fall back to the defaults (0).
fresh
case_ "deep scenario" 2 "deep.json: nested deeper than 256 levels" "${game[@]}" --data-dir "$work/saves" --scenario "$work/deep.json"
case_ "deep input script" 2 "deep.json: nested deeper than 256 levels" "${game[@]}" --data-dir "$work/saves" --input "$work/deep.json"
cp "$work/deep_prefs.json" "$work/config/ringhold/prefs.json"
case_ "deep settings" 0 "prefs.json cannot be read (nested deeper than 256 levels)" "${game[@]}" --data-dir "$work/saves"

# 2. A directory where a file is expected.
fresh
case_ "scenario is a directory" 2 "folder.json: is a directory, not a file" "${game[@]}" --data-dir "$work/saves" --scenario "$work/folder.json"
mkdir "$work/config/ringhold/prefs.json"
case_ "settings are a directory" 0 "prefs.json cannot be read (is a directory, not a file)" "${game[@]}" --data-dir "$work/saves"

# 3. A FIFO without a writer: refused at once, never waited on.
fresh
case_ "scenario is a FIFO" 2 "fifo.json: is a FIFO, not a file" "${game[@]}" --data-dir "$work/saves" --scenario "$work/fifo.json"
mkfifo "$work/config/ringhold/prefs.json"
case_ "settings are a FIFO" 0 "prefs.json cannot be read (is a FIFO, not a file)" "${game[@]}" --data-dir "$work/saves"
fresh
mkfifo "$work/saves/SaveList.QSD"
case_ "save list is a FIFO" 0 "SaveList.QSD is a FIFO, not a file" "${game[@]}" --data-dir "$work/saves"
fresh
mkfifo "$work/saves/Language.QSD"
case_ "language file is a FIFO" 0 "Language.QSD is a FIFO, not a file" "${game[@]}" --data-dir "$work/saves"
fresh
mkfifo "$work/saves/Base.QSD"
case_ "saved game is a FIFO" 2 "Base.QSD is a FIFO, not a file" "$bin" --headless --frames 3 --data-dir "$work/saves" --load Base
fresh
mkdir "$work/saves/Base.QSD"
case_ "saved game is a directory" 2 "Base.QSD is a directory, not a file" "$bin" --headless --frames 3 --data-dir "$work/saves" --load Base

# 4. A value of 1 MB is cut in its message.
fresh
cp "$work/huge_prefs.json" "$work/config/ringhold/prefs.json"
case_ "huge setting" 0 "xxx…, not a whole number" "${game[@]}" --data-dir "$work/saves"

# 5. Save names a file cannot hold, or that would break a line.
fresh
case_ "name with a line break" 2 "control character" "${game[@]}" --data-dir "$work/saves" --save $'two\nlines'
case_ "name too long" 2 "longer than 247 bytes" "${game[@]}" --data-dir "$work/saves" --save "$(printf 'x%.0s' $(seq 300))"
case_ "load name with a tab" 2 "control character" "$bin" --headless --frames 3 --data-dir "$work/saves" --load $'a\tb'

# 6. Damaged and missing packs the world needs: the loading stops, exit 1.
packs="$work/packs/AssetBundles/Linux"
for pack in rules sactors effects sounds shaders zombies/zombie7 soldiers/soldier3; do
  for damage in cut garbage missing folder; do
    rm -rf "$work/packs"
    mkdir -p "$packs/zombies" "$packs/soldiers"
    for f in "$data"/AssetBundles/Linux/* "$data"/AssetBundles/Linux/zombies/* "$data"/AssetBundles/Linux/soldiers/*; do
      [[ -f "$f" ]] && ln -s "$f" "$packs/${f#"$data"/AssetBundles/Linux/}"
    done
    rm "$packs/$pack"
    case $damage in
      cut) head -c $(( $(stat -c %s "$data/AssetBundles/Linux/$pack") / 2 )) "$data/AssetBundles/Linux/$pack" > "$packs/$pack" ;;
      garbage) head -c 5000 /dev/urandom > "$packs/$pack" ;;
      folder) mkdir "$packs/$pack" ;;
      missing) ;;
    esac
    fresh
    RINGHOLD_DATA="$work/packs" case_ "$damage pack $pack" 1 "\"$pack\"" "${game[@]}" --data-dir "$work/saves"
  done
done

# 7. One game per data folder: a second is told the folder is in use, and leaves the
# temporary file of the holder's save alone.
fresh
touch "$work/saves/Base.QSD.tmp"
# -o: the lock stays with flock itself, so that ending it frees the folder.
flock -o "$work/saves/Ringhold.lock" sleep 60 >/dev/null 2>&1 &
holder=$!
for _ in $(seq 50); do flock -n "$work/saves/Ringhold.lock" true || break; sleep 0.1; done
case_ "folder in use" 1 "is in use by another running game" "${game[@]}" --data-dir "$work/saves"
[[ -e "$work/saves/Base.QSD.tmp" ]] || { echo "FAIL: the refused game removed the holder's temporary file"; fail=1; }
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
holder=""
timeout 60 "${game[@]}" --data-dir "$work/saves" >/dev/null 2>&1 ||
  { echo "FAIL: the folder stays locked once its holder has gone"; fail=1; }
[[ ! -e "$work/saves/Base.QSD.tmp" ]] || { echo "FAIL: the holder did not remove a save's leftover"; fail=1; }

[[ $fail -eq 0 ]] && echo "hostile files: every case gave one line and the right status"
exit $fail
