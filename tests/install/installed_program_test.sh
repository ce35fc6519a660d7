#!/usr/bin/env bash
# Installs into a scratch DESTDIR under /usr and checks every installed file; validates the
# desktop entry and the metainfo; starts the installed program from the desktop entry's Exec line
# with a scratch HOME and XDG_CONFIG_HOME, saves the default record through the real save dialog
# and finds it, and ZETO.ini, in XDG_CONFIG_HOME/zeto/, never in the installed folders; a later
# start reads that ZETO.ini back, and ZETO_CONFIG_DIR names another folder.
# Usage: installed_program_test.sh PROGRAM SHOT_FOLDER BUILD_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"
japanese_windows
build=$3
root=$work/root
prefix=$root/usr

# Waits up to 5 seconds for file $1.
appears() {
  for _ in $(seq 50); do
    [ -f "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Starts the installed program with arguments $2... and expects the start-up message about the
# damaged settings file that the configuration in folder $1 lists; answers it.
expect_damaged_file_message() {
  local folder=$1
  shift
  "$@" &
  local pid=$!
  local box
  box=$(shown エラー)
  if [ -z "$box" ]; then
    fail "the configuration in $folder was not read (no message for its damaged file)"
  else
    focus "$box"
    xdotool key Return
  fi
  ended_within $pid 10 || { fail "\"$*\" kept running"; kill $pid; }
}

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" ||
  fail "the install failed: $(cat "$work/install.log")"

# kind (f: file, z: compressed file, x: executable, l: link to the program, i: icon of that size)
# and path.
expected=(
  "x bin/zeto"
  "f share/zeto/zeto.txt" "f share/zeto/readme.txt" "f share/zeto/help.htm"
  "f share/zeto/en/readme.txt" "f share/zeto/en/help.htm" "f share/zeto/translations/zeto_en.qm"
  "f share/zeto/japanese/Point.wav"
  "f share/applications/org.zeto.ZETO.desktop"
  "f share/metainfo/org.zeto.ZETO.metainfo.xml"
  "z share/man/man1/zeto.1.gz" "z share/man/ja/man1/zeto.1.gz"
  "f share/doc/zeto/copyright"
  "f share/xscreensaver/config/zeto.xml"
  "l libexec/xscreensaver/zeto"
  "f $(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")/zeto/libzeto-ui.so"
)
for digit in 0 1 2 3 4 5 6 7 8 9; do
  expected+=("f share/zeto/japanese/$digit.wav")
done
for size in 16 24 32 48 64 128 256; do
  expected+=("i share/icons/hicolor/${size}x${size}/apps/zeto.png")
done
for entry in "${expected[@]}"; do
  read -r kind path <<<"$entry"
  file=$prefix/$path
  case $kind in
    f) [ -f "$file" ] || fail "no file $path" ;;
    z) gzip -t "$file" 2>/dev/null || fail "no compressed file $path" ;;
    x) [ -f "$file" ] && [ -x "$file" ] || fail "no program $path" ;;
    l) [ -L "$file" ] && [ "$(readlink -f "$file")" = "$(readlink -f "$prefix/bin/zeto")" ] ||
      fail "$path is no link to the program" ;;
    i)
      size=${path#share/icons/hicolor/}
      size=${size%%/*}
      [ "$(identify -format '%wx%h' "$file" 2>/dev/null)" = "$size" ] ||
        fail "$path is not a $size icon" ;;
  esac
done

desktop=$prefix/share/applications/org.zeto.ZETO.desktop
found=$(bash "$(dirname "$0")/desktop_files_valid.sh" "$prefix") || fail "$found"
grep -q '<command arg="--root"/>' "$prefix/share/xscreensaver/config/zeto.xml" ||
  fail "the XScreenSaver description has no --root command"

# The installed folders are read-only for the user; what the program writes goes elsewhere.
chmod -R a-w "$root"
home=$work/home
config=$work/config
mkdir -p "$home"
export HOME=$home XDG_CONFIG_HOME=$config PATH=$prefix/bin:$PATH
unset ZETO_CONFIG_DIR
settings=$config/zeto

exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
# shellcheck disable=SC2086
$exec_line &
pid=$!
window=$(visible_window --pid $pid)
if [ -z "$window" ]; then
  fail "\"$exec_line\" showed no window"
else
  [ "$(xdotool getwindowname "$window")" = "設定" ] || fail "\"$exec_line\" opened no settings window"
  # Docks match the window to the desktop entry by its class.
  class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  xprop -id "$window" WM_CLASS | grep -qF ", \"$class\"" ||
    fail "the window's class is not StartupWMClass=$class: $(xprop -id "$window" WM_CLASS)"
  [ -d "$settings" ] || fail "no settings folder $settings"
  [ "$(stat -c %a "$config" "$settings" 2>/dev/null)" = "$(printf '700\n700')" ] ||
    fail "the settings folders made in XDG_CONFIG_HOME are not the user's alone"
  focus "$window"
  xdotool key ctrl+s
  dialog=$(shown 保存)
  if [ -z "$dialog" ]; then
    fail "Ctrl+S showed no save dialog"
  else
    sleep 0.5
    import -window root "$shots/installed-save-dialog.png"
    focus "$dialog"
    xdotool type --delay 20 mine.dat
    xdotool key Return
    if ! appears "$settings/mine.dat"; then
      fail "the save dialog did not start in $settings"
    else
      # The default record names the installed data text and voices.
      cmp -s <(print_settings_file data_file="$prefix/share/zeto/zeto.txt" \
        sound_folder="$prefix/share/zeto/japanese/") "$settings/mine.dat" ||
        fail "the default record does not name the installed data: $(head -n 3 "$settings/mine.dat")"
    fi
    appears "$settings/ZETO.ini" || fail "no ZETO.ini in $settings"
    grep -q "^File 0=$settings/mine.dat" "$settings/ZETO.ini" 2>/dev/null ||
      fail "ZETO.ini does not list the saved file"
  fi
  kill $pid
  wait $pid 2>/dev/null
fi
[ -z "$(find "$root" -name 'ZETO.ini' -o -name '*.dat')" ] || fail "a file was written into the installed folders"

# A later start reads that ZETO.ini: its listed file, damaged now, is reported.
if [ -f "$settings/mine.dat" ]; then
  printf 'NOT A SETTINGS FILE\r\n' >"$settings/mine.dat"
  expect_damaged_file_message "$settings" zeto /p 1
fi

# ZETO_CONFIG_DIR names another folder, made when missing.
other=$work/other
mkdir -p "$other"
printf 'NOT A SETTINGS FILE\r\n' >"$other/bad.dat"
print_file_list "$other/bad.dat" >"$other/ZETO.ini"
expect_damaged_file_message "$other" env ZETO_CONFIG_DIR="$other" zeto /p 1
ZETO_CONFIG_DIR=$work/made/here zeto /p 1
[ -d "$work/made/here" ] || fail "the folder ZETO_CONFIG_DIR names was not made"
[ "$(stat -c %a "$work/made" "$work/made/here")" = "$(printf '700\n700')" ] ||
  fail "the folders made for ZETO_CONFIG_DIR are not the user's alone"

# A relative XDG_CONFIG_HOME is ignored: the settings go to ~/.config/zeto/.
mkdir -p "$work/cwd"
(cd "$work/cwd" && XDG_CONFIG_HOME=rel/cfg zeto /p 1)
[ ! -e "$work/cwd/rel" ] || fail "a relative XDG_CONFIG_HOME was used"
[ -d "$home/.config/zeto" ] || fail "no settings folder in ~/.config with a relative XDG_CONFIG_HOME"
[ "$(stat -c %a "$home/.config" "$home/.config/zeto")" = "$(printf '700\n700')" ] ||
  fail "the settings folders made in ~/.config are not the user's alone"

chmod -R u+w "$root"
finish
