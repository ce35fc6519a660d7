#!/usr/bin/env bash
# FIFOs and endless devices named as settings files and as data texts: the program starts at
# once, stays small, and input still ends the screen saver.
# Usage: fifo_and_device_files_test.sh PROGRAM SHOT_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"

folder=$work/ZETO
mkdir -p "$folder"
copy_program "$folder"
program=$folder/zeto
mkfifo "$folder/fifo.dat" "$folder/fifo.txt"

# A silent one-by-one setting showing the data text $1.
settings_for() {
  print_settings_file data_file="$1" sound_folder="$folder/" random_flags='0 0 0 0 0 0' \
    play_sound=0 font_name=IPAGothic font_size=200 wait=100 one_by_one=1
}
settings_for "$folder/fifo.txt" >"$folder/fifo-text.dat"
settings_for /dev/zero >"$folder/zero-text.dat"
print_file_list "$folder/fifo.dat" /dev/zero "$folder/fifo-text.dat" "$folder/zero-text.dat" \
  >"$folder/ZETO.ini"

for mode in /s /c; do
  "$program" $mode &
  pid=$!
  visible_window --pid $pid >/dev/null || fail "$mode showed no window within 10 s"
  sleep 2
  rss_kib=$(awk '/VmRSS/ {print $2}' /proc/$pid/status 2>/dev/null || echo 0)
  [ "${rss_kib:-0}" -lt 300000 ] || fail "$mode grew to $rss_kib KiB"
  import -window root "$shots/special-files${mode//\//-}.png"
  if [ $mode = /s ]; then
    xdotool key a
    ended_within $pid 5 || fail "a key did not end the screen saver"
  else
    kill $pid
    ended_within $pid 5 || fail "the settings window did not close"
  fi
done

finish
