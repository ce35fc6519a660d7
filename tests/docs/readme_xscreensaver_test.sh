#!/usr/bin/env bash
# The ~/.xscreensaver files that readme.txt prints, as printed, make XScreenSaver show ZETO in its
# window when it blanks: the program folder's copy and the installed one. Only the example folder
# /home/ユーザー名/ZETO and the installed prefix /usr are replaced by where this test put them.
# XScreenSaver refuses to start modules as root, so it runs as nobody.
# Usage: readme_xscreensaver_test.sh PROGRAM SHOT_FOLDER BUILD_FOLDER SOURCE_FOLDER
#        (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"
source "$(dirname "$0")/readme_commands.sh"
source "$(dirname "$0")/../app/seven_setting.sh"
build=$3
readme=$4/assets/readme.txt
chmod 755 "$work"

folder=$work/ZETO
cp -r "$(dirname "$program_source")" "$folder"
seven_setting "$folder"
[ -f "$folder/zeto.xml" ] || fail "the program folder has no zeto.xml for readme.txt's cp line"
grep -qF "sudo cp /home/ユーザー名/ZETO/zeto.xml /usr/share/xscreensaver/config/" "$readme" ||
  fail "readme.txt does not say where zeto.xml goes"

installed=$work/root
DESTDIR=$installed cmake --install "$build" --prefix /usr >"$work/install.log" ||
  fail "the install failed: $(cat "$work/install.log")"


# The ZETO that XScreenSaver started from this test's folders.
module() { pgrep -u "$("${as_user[@]}" id -u)" -f "^$work/[^ ]*zeto --root"; }

# Runs XScreenSaver with HOME $2 holding the readme's block $1 (with the folders replaced by sed
# expression $3), blanks the screen and expects ZETO in XScreenSaver's window; shot $4.
blank_with() {
  local block=$1 home=$2 places=$3 shot=$4
  mkdir -p "$home"
  readme_block "$readme" '^  mode:' "$block" | sed "$places" >"$home/.xscreensaver"
  grep -q 'zeto --root' "$home/.xscreensaver" || fail "readme.txt has no ~/.xscreensaver block $block"
  local user_run=$home/run
  mkdir -m 700 "$user_run"
  give_to_user "$home"
  local saver=(env -u XDG_CONFIG_HOME -u ZETO_CONFIG_DIR HOME="$home" XDG_RUNTIME_DIR="$user_run")
  "${as_user[@]}" "${saver[@]}" xscreensaver -no-splash >"$work/xscreensaver.log" 2>&1 &
  local daemon=$!
  within 20 "${as_user[@]}" "${saver[@]}" xscreensaver-command -version >/dev/null 2>&1 ||
    fail "XScreenSaver did not start: $(cat "$work/xscreensaver.log")"
  "${as_user[@]}" "${saver[@]}" xscreensaver-command -activate >/dev/null 2>&1
  within 20 module >/dev/null ||
    fail "block $block: XScreenSaver did not start ZETO: $(tail -n 5 "$work/xscreensaver.log")"
  shot_until "$shots/$shot" navy_corner
  local started
  started=$(module | head -n 1)
  "${as_user[@]}" "${saver[@]}" xscreensaver-command -exit >/dev/null 2>&1
  ended_within "$daemon" 20 || { fail "XScreenSaver did not exit"; kill "$daemon"; }
  [ -z "$started" ] || ended_within "$started" 20 || fail "ZETO kept running after XScreenSaver left"
}

blank_with 1 "$work/home-folder" "s|/home/ユーザー名/ZETO/|$folder/|" readme-xscreensaver-folder.png
# The installed program keeps its settings in the user's folder.
mkdir -p "$work/home-installed/.config/zeto"
seven_setting "$work/home-installed/.config/zeto"
blank_with 2 "$work/home-installed" "s|/usr/bin/zeto|$installed/usr/bin/zeto|" \
  readme-xscreensaver-installed.png

finish
