# A headless sway compositor for the Wayland tests; sourced after x_session.sh.
# start_sway WIDTHxHEIGHT... starts one with an output of each size, side by side from the left
# (HEADLESS-1, HEADLESS-2, ...), and exports WAYLAND_DISPLAY (a full path) and SWAYSOCK for the
# programs the test runs. sway refuses to run as root: as root it runs as nobody in folders of its
# own; x_session.sh's end of the test stops it. Ends the test as skipped (77) when sway is not
# installed.

start_sway() {
  command -v sway >/dev/null || { echo "SKIP: sway is not installed"; exit 77; }
  local sway_folder config x=0 size number=1 as_user=()
  # nobody must reach its own folders inside the private $work.
  chmod 711 "$work"
  sway_folder=$work/sway
  mkdir -m 755 "$sway_folder"
  sway_run=$sway_folder/run
  mkdir -m 700 "$sway_run" "$sway_folder/home"
  config=$sway_folder/config
  for size in "$@"; do
    echo "output HEADLESS-$number resolution $size position $x 0" >>"$config"
    x=$((x + ${size%x*}))
    number=$((number + 1))
  done
  chmod 644 "$config"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$sway_run" "$sway_folder/home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  env -i PATH="$PATH" HOME="$sway_folder/home" XDG_RUNTIME_DIR="$sway_run" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$config" >"$work/sway.log" 2>&1 &
  sway_pid=$!
  local deadline=$((SECONDS + 20))
  until SWAYSOCK=$(ls "$sway_run"/sway-ipc.*.sock 2>/dev/null) && [ -S "$sway_run/wayland-1" ]; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 $sway_pid 2>/dev/null; then
      echo "sway did not start:" >&2
      cat "$work/sway.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  export SWAYSOCK WAYLAND_DISPLAY=$sway_run/wayland-1
  # The headless backend starts with one output; the others are made on request.
  for ((number = 2; number <= $#; number++)); do
    swaymsg create_output >/dev/null
  done
}
