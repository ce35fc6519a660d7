#!/usr/bin/env bash
# Both manual pages render with groff as man does, at several terminal widths, without a warning;
# the Japanese one has no space between two Japanese characters (a source line break turned into
# one), and every option that --help lists, in either language, is described in both pages.
# Usage: manual_pages_test.sh PROGRAM SOURCE_FOLDER   (no display needed)
set -u
program=$1
source=$2
pages=("$source/desktop/zeto.1" "$source/desktop/ja/zeto.1")
export LC_ALL=C.UTF-8
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

japanese='[\p{Han}\p{Hiragana}\p{Katakana}\x{3000}-\x{303F}\x{FF01}-\x{FF5E}]'
for page in "${pages[@]}"; do
  for width in 60 80 100 132; do
    groff -k -mandoc -Tutf8 -ww -rLL=${width}n "$page" >"$work/page" 2>"$work/warnings"
    [ -s "$work/warnings" ] && fail "$page at $width columns: $(cat "$work/warnings")"
    col -b <"$work/page" >"$work/text"
    # A Latin word keeps its spaces; two Japanese characters never have one between them.
    grep -nP "$japanese +$japanese" "$work/text" >"$work/spaces" &&
      fail "$page at $width columns has spaces inside sentences: $(cat "$work/spaces")"
  done
  name=${page#"$source"/}
  cp "$work/text" "$work/${name//\//_}.text"
done

# The options, from the lines of --help that start with one.
for language in C.UTF-8 ja_JP.UTF-8; do
  LANG=$language LC_ALL='' env -u LANGUAGE "$program" --help |
    grep -oP '^  \K[-/][^ ,]+(, [-/][^ ,]+)*' | tr ',' '\n' | tr -d ' ' >>"$work/options"
done
sort -u "$work/options" -o "$work/options"
for option in --root --window-id /c /s --help --version; do
  grep -qxF -- "$option" "$work/options" || fail "--help does not list $option"
done
for text in "$work"/*.text; do
  while read -r option; do
    grep -qE -- "(^|[ (|,])$option([ ,|)]|$)" "$text" || fail "$(basename "$text" .text) does not describe $option"
  done <"$work/options"
done

echo "failures: $failures"
[ "$failures" -eq 0 ]
