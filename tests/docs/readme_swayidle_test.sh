#!/usr/bin/env bash
# The swayidle command that readme.txt prints, as printed, on a headless sway: when the session
# is idle ZETO covers the output, the later timeout still fires while ZETO runs (no -w), and a
# key ends ZETO and fires the resume command. Only the timeouts are cut to a hundredth; the
# command runs with HOME holding ZETO/ as the readme's example has it. sway runs as nobody.
# Usage: readme_swayidle_test.sh PROGRAM SHOT_FOLDER SOURCE_FOLDER   (no X server needed)
source "$(dirname "$0")/../x_session.sh" "$@"
source "$(dirname "$0")/readme_commands.sh"
source "$(dirname "$0")/../app/seven_setting.sh"
readme=$3/assets/readme.txt
chmod 755 "$work"

home=$work/home
mkdir -p "$home" "$work/bin" "$work/user"
cp -r "$(dirname "$program_source")" "$home/ZETO"
seven_setting "$home/ZETO"
user_run=$work/user/run
mkdir -m 700 "$user_run"
printf 'output HEADLESS-1 resolution 1024x768 position 0 0\n' >"$work/sway.config"
# swaymsg as the command calls it, noting each call.
printf '#!/bin/sh\necho "$*" >>%s/user/swaymsg.log\nexec swaymsg "$@"\n' "$work" >"$work/bin/swaymsg"
sed -i "s|^exec swaymsg|exec $(command -v swaymsg)|" "$work/bin/swaymsg"
chmod 755 "$work/bin/swaymsg"
touch "$work/user/swaymsg.log"
give_to_user "$home" "$work/user"

session=(env -i PATH="$work/bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$user_run" LANG=C.UTF-8)
"${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
sway=$!
wayland_socket() { compgen -G "$user_run/wayland-[0-9]" >/dev/null && compgen -G "$user_run/sway-ipc.*" >/dev/null; }
within 20 wayland_socket || { fail "sway did not start: $(tail -n 5 "$work/sway.log")"; finish; }
session+=(WAYLAND_DISPLAY="$(basename "$(compgen -G "$user_run/wayland-[0-9]")")"
  SWAYSOCK="$(compgen -G "$user_run/sway-ipc.*")")

# A keyboard held from before ZETO starts, as a user's session has one: headless sway has none,
# and a client that sees a keyboard only come and go with one typed key misses that key.
"${as_user[@]}" "${session[@]}" wtype -s 600000 x &
keyboard=$!

command=$(readme_block "$readme" '^ *swayidle ')
[ -n "$command" ] || { fail "readme.txt has no swayidle command"; finish; }
grep -qE -- '(^| )-w( |$)' <<<"$command" && fail "the swayidle command waits for ZETO (-w)"
quick=$(perl -pe 's/timeout (\d+)/"timeout " . $1 \/ 100/ge' <<<"$command")
"${as_user[@]}" "${session[@]}" bash -c "$quick"$'\n'"echo \$! >'$work/user/swayidle.pid'" \
  >"$work/swayidle.log" 2>&1
idle=$(cat "$work/user/swayidle.pid")

saver() { pgrep -u "$("${as_user[@]}" id -u)" -f "^$home/ZETO/zeto /s"; }
within 30 saver >/dev/null || fail "swayidle did not start ZETO"
zeto=$(saver | head -n 1)

output_shot() {
  "${as_user[@]}" "${session[@]}" grim -o HEADLESS-1 "$work/user/output.png" &&
    convert "$work/user/output.png" "$1"
}
# shot_until takes the whole screen with import; here grim takes the output.
deadline=$((SECONDS + 20))
while :; do
  problems=''
  output_shot "$work/picture.ppm" && navy_corner "$work/picture.ppm"
  [ -z "$problems" ] && break
  [ $SECONDS -ge $deadline ] && { fail "readme-swayidle.png: $problems"; break; }
  sleep 0.2
done
cp "$work/user/output.png" "$shots/readme-swayidle.png" 2>/dev/null

screen_off() { grep -qx 'output \* dpms off' "$work/user/swaymsg.log"; }
within 30 screen_off || fail "the later timeout did not fire while ZETO ran"
kill -0 "$zeto" 2>/dev/null || fail "ZETO had ended before the later timeout"

"${as_user[@]}" "${session[@]}" wtype a
ended_within "$zeto" 10 || fail "a key did not end ZETO"
screen_on() { grep -qx 'output \* dpms on' "$work/user/swaymsg.log"; }
within 10 screen_on || fail "swayidle did not resume after the key"

kill $(saver) "$idle" "$keyboard" "$sway" 2>/dev/null
finish
