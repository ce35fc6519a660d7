#!/usr/bin/env bash
# The kept translation is what lupdate makes of the code: every text the program shows, none
# gone from the code, each translated.
# Usage: translation_file_test.sh LUPDATE SOURCE_FOLDER KEPT_TS LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 sources=$2 kept=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

cp "$kept" "$work/fresh.ts"
"$lupdate" "$@" "$sources" -ts "$work/fresh.ts" >"$work/lupdate.log" 2>&1 ||
  { cat "$work/lupdate.log"; exit 1; }
if ! diff -u "$kept" "$work/fresh.ts"; then
  echo "FAIL: $kept is not what lupdate makes of the code (above: kept, then fresh)" >&2
  status=1
fi
# Texts lupdate had never seen come in unfinished; texts gone from the code stay as vanished or
# obsolete unless dropped.
if grep -nE 'type="(unfinished|vanished|obsolete)"' "$work/fresh.ts"; then
  echo "FAIL: the entries above have no finished translation in use" >&2
  status=1
fi
exit $status
