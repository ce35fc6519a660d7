#!/usr/bin/env bash
# Opens the real settings window under X, saves the default record with Ctrl+S through the real
# save dialog, checks the file byte for byte, sets a sound-file row and opens the about box
# through the menus, closes the window and reads the configuration.
# Usage: settings_window_test.sh PROGRAM SHOT_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"
japanese_windows

# Waits up to 5 seconds for the window titled exactly $1 to go; true when it did.
gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Opens the menu of the settings window with access key $1; true once the menu shows, within 5
# seconds.
open_menu() {
  xdotool key "alt+$1"
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -c .)" -ge 2 ] && return 0
    sleep 0.05
  done
  return 1
}

# Window $1 has its contents drawn in picture $2, not just its bare background.
window_drawn() {
  local X Y WIDTH HEIGHT count
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  count=$(convert "$2" -crop "${WIDTH}x$HEIGHT+$X+$Y" -format '%k' info:)
  [ "$count" -ge 16 ] || picture_problem "only $count colours in window $1"
}

# The default record as its settings file holds it, with the program folder $1.
default_settings_file() {
  print_settings_file data_file="$1zeto.txt" sound_folder="$1japanese/"
}

# The program folder with its data text and sounds, so the default record passes every check.
folder=$work/ZETO
cp -r "$(dirname "$program_source")" "$folder"
rm -f "$folder/ZETO.ini" "$folder"/*.dat
program=$folder/zeto

"$program" /c &
pid=$!
window=$(visible_window --pid $pid)
if [ -z "$window" ]; then
  fail "/c showed no window"
else
  [ "$(xdotool getwindowname "$window")" = "設定" ] || fail "the window is not titled 設定"
  shot_until "$shots/settings-window.png" window_drawn "$window"

  focus "$window"
  xdotool key ctrl+s
  dialog=$(shown 保存)
  if [ -z "$dialog" ]; then
    fail "Ctrl+S showed no save dialog"
  else
    import -window root "$shots/settings-save-dialog.png"
    focus "$dialog"
    xdotool type --delay 20 mine.dat
    xdotool key Return
    for _ in $(seq 50); do
      [ -f "$folder/mine.dat" ] && break
      sleep 0.1
    done
    if [ ! -f "$folder/mine.dat" ]; then
      fail "the save dialog wrote no file"
    elif ! cmp -s <(default_settings_file "$folder/") "$folder/mine.dat"; then
      fail "the saved file differs from the settings-file format"
      diff <(default_settings_file "$folder/" | cat -A) <(cat -A "$folder/mine.dat")
    fi
  fi

  # その他の設定(&S) opens the sound-file dialog with the first character box focused: "ab" is cut
  # to "a" on leaving it, the name goes in beside it, Return is OK.
  focus "$window"
  xdotool key alt+s
  sound_map=$(shown サウンドファイルの設定)
  if [ -z "$sound_map" ]; then
    fail "その他の設定 showed no sound-file dialog"
  else
    focus "$sound_map"
    xdotool type --delay 20 ab
    xdotool key Tab
    xdotool type --delay 20 sharp
    shot_until "$shots/settings-sound-map.png" window_drawn "$sound_map"
    xdotool key Return
    gone サウンドファイルの設定 || fail "OK did not close the sound-file dialog"
  fi

  # ヘルプ(&H), then バージョン情報(&V); Escape closes the about box.
  focus "$window"
  open_menu h || fail "ヘルプ showed no menu"
  xdotool key v
  about=$(shown ﾊﾞｰｼﾞｮﾝ情報)
  if [ -z "$about" ]; then
    fail "バージョン情報 showed no about box"
  else
    shot_until "$shots/settings-about.png" window_drawn "$about"
    focus "$about"
    xdotool key Escape
    gone ﾊﾞｰｼﾞｮﾝ情報 || fail "Escape did not close the about box"
  fi

  # The file menu by its access keys: ファイル(&F), then ZETOの終了(&X).
  focus "$window"
  open_menu f || fail "ファイル showed no menu"
  xdotool key x
  ended_within $pid 10 || fail "ZETOの終了 did not end the program"
  ini=$folder/ZETO.ini
  if [ ! -f "$ini" ]; then
    fail "closing wrote no ZETO.ini"
  else
    grep -qx 'Filesuu=1' "$ini" || fail "ZETO.ini does not count one file"
    grep -qxF "File 0=$folder/mine.dat" "$ini" || fail "ZETO.ini does not list mine.dat"
    grep -qx 'DisRand=0' "$ini" || fail "ZETO.ini does not hold list order"
    grep -qx 'Dis 0=a' "$ini" || fail "ZETO.ini does not map the character a"
    grep -qx 'File 0=sharp' "$ini" || fail "ZETO.ini does not name the sound sharp"
    grep -qx 'Dis 4=' "$ini" || fail "ZETO.ini lacks the empty row 4"
  fi
fi

finish
