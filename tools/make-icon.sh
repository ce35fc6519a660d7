#!/usr/bin/env bash
# Writes src/ui/icons/zeto-SIZE.png: a large "π" on a dark rounded square. From 48 pixels up the
# first digits of pi run faintly behind it; smaller sizes keep the sign alone so it stays sharp.
# Needs ImageMagick, the DejaVu fonts and the URW base fonts (C059).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/src/ui/icons"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

digits=(
  "3.14159265358" "97932384626433" "83279502884197" "16939937510582"
  "09749445923078" "16406286208998" "62803482534211" "70679821480865"
)

# $1: output file, $2: "digits" to draw them behind the sign.
master() {
  local arguments=(-size 256x256 xc:none
    -fill '#0d1a2e' -stroke '#3b6ea5' -strokewidth 6 -draw 'roundrectangle 6,6 249,249 40,40'
    -stroke none)
  if [ "$2" = digits ]; then
    arguments+=(-font DejaVu-Sans-Mono-Bold -pointsize 19 -fill '#24466b')
    local row=0
    for line in "${digits[@]}"; do
      arguments+=(-annotate "+22+$((44 + row * 27))" "$line")
      row=$((row + 1))
    done
  fi
  arguments+=(-font C059-Bold-Italic -pointsize 230 -fill '#ffc83d' -gravity center
    -annotate +0-14 'π')
  convert "${arguments[@]}" "$1"
}

master "$work/plain.png" plain
master "$work/digits.png" digits

mkdir -p "$out"
for size in 16 24 32; do
  convert "$work/plain.png" -filter Lanczos -resize "${size}x${size}" -strip "PNG32:$out/zeto-$size.png"
done
for size in 48 64 128 256; do
  convert "$work/digits.png" -filter Lanczos -resize "${size}x${size}" -strip "PNG32:$out/zeto-$size.png"
done
