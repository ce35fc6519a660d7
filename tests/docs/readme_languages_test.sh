#!/usr/bin/env bash
# The English readme.txt prints the same set-up commands as the Japanese one, which the other
# tests run as printed: the ~/.xscreensaver files, the swayidle and xautolock commands, the
# xsecurelock script and the line that copies zeto.xml.
# Usage: readme_languages_test.sh SOURCE_FOLDER
set -uo pipefail
source "$(dirname "$0")/readme_commands.sh"
japanese=$1/assets/readme.txt
english=$1/assets/en/readme.txt
status=0

# Each block: the expression its first line matches and which such block.
for block in '^  mode:|1' '^  mode:|2' '^ *swayidle |1' '^ *xautolock |1' '^ *#!/bin/sh|1' \
  '^ *sudo cp |1' '^ *exec /usr/bin/zeto --idle|1'; do
  start=${block%|*} which=${block##*|}
  ja=$(readme_block "$japanese" "$start" "$which")
  en=$(readme_block "$english" "$start" "$which")
  if [ -z "$ja" ] || [ "$ja" != "$en" ]; then
    echo "FAIL: block $which from /$start/ differs:"
    diff <(echo "$ja") <(echo "$en")
    status=1
  fi
done
exit $status
