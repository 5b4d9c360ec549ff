#!/usr/bin/env bash
# Saved files between our code and Mono's BinaryFormatter, both ways.
#   crosscheck.sh NRBF_TOOL MONO CHECK_ASSEMBLY WORK_FOLDER
set -euo pipefail
tool=$1
mono=$2
check=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Two dumps that must be equal, with the first differences shown when they are not.
same_dump() {
  if ! cmp -s "$1" "$2"; then
    fail "$3: $1 and $2 differ"
    diff "$1" "$2" | head -20 >&2 || true
  fi
}

# Written by both sides from the same values, lists built by appending.
for kind in list list-257 list-768 language save-empty save-small save-5000 save-strings; do
  "$tool" write-sample "$kind" "ours-$kind.QSD"
  "$mono" "$check" write-sample "$kind" "mono-$kind.QSD"
  cmp -s "ours-$kind.QSD" "mono-$kind.QSD" || fail "$kind: our bytes differ from the formatter's ($(cmp "ours-$kind.QSD" "mono-$kind.QSD" 2>&1 | head -1))"

  # (a) the formatter reads what we write
  "$tool" dump "ours-$kind.QSD" >"ours-$kind.ours.txt"
  "$mono" "$check" dump "ours-$kind.QSD" >"ours-$kind.mono.txt" || fail "$kind: the formatter cannot read our file"
  same_dump "ours-$kind.ours.txt" "ours-$kind.mono.txt" "$kind read by the formatter"

  # (b) we read what the formatter writes, into the game's records too
  "$tool" dump "mono-$kind.QSD" >"mono-$kind.ours.txt" || fail "$kind: we cannot read the formatter's file"
  "$mono" "$check" dump "mono-$kind.QSD" >"mono-$kind.mono.txt"
  same_dump "mono-$kind.ours.txt" "mono-$kind.mono.txt" "$kind written by the formatter"
  "$tool" load "mono-$kind.QSD" >/dev/null || fail "$kind: the formatter's file does not load as records"
done

# Records read back and written again are the formatter's bytes (string sharing aside, which
# records do not keep).
for kind in list list-257 list-768 language save-empty save-small save-5000; do
  "$tool" resave "mono-$kind.QSD" "resaved-$kind.QSD"
  cmp -s "resaved-$kind.QSD" "mono-$kind.QSD" || fail "$kind: read and written again, the bytes change"
done

# Written only by the formatter: copied and cleared lists, nulls inside lists, a record shared
# by two members, NaN and infinities.
for kind in list-copied save-odd; do
  "$mono" "$check" write-sample "$kind" "mono-$kind.QSD"
  "$tool" dump "mono-$kind.QSD" >"mono-$kind.ours.txt" || fail "$kind: we cannot read the formatter's file"
  "$mono" "$check" dump "mono-$kind.QSD" >"mono-$kind.mono.txt"
  same_dump "mono-$kind.ours.txt" "mono-$kind.mono.txt" "$kind written by the formatter"
  "$tool" load "mono-$kind.QSD" >/dev/null || fail "$kind: the formatter's file does not load as records"
done

# A file written under another library name still loads on the .NET side.
"$tool" write-sample save-small renamed.QSD --library "Ringhold.Renamed, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null"
"$tool" dump renamed.QSD >renamed.ours.txt
"$mono" "$check" dump renamed.QSD >renamed.mono.txt || fail "renamed library: the formatter cannot read the file"
same_dump renamed.ours.txt renamed.mono.txt "renamed library"
same_dump renamed.ours.txt ours-save-small.ours.txt "renamed library against the usual one"

if [[ $failures -ne 0 ]]; then
  echo "nrbf cross-check: $failures failure(s); files are in $work" >&2
  exit 1
fi
echo "nrbf cross-check: all files agree with Mono's BinaryFormatter"
