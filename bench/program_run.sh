# Shared start of the scripts that time the real program; sourced with the program's path first.
# Gives a scratch folder $work removed on exit, with its own runtime folder (so the single-instance
# lock is the script's own) and the program copied in as $work/zeto, the settings-file writers of
# tests/settings_files.sh, and start_x_server / stop_x_server.
set -eu
source "$(dirname "${BASH_SOURCE[0]}")/../tests/settings_files.sh"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$1" "$work/zeto"

# Starts Xvfb with a screen of $1 (e.g. 1280x720) and any further Xvfb options; sets $x_server
# to its process and $x_display to its display.
start_x_server() {
  local size=$1
  shift
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/display" 2>/dev/null &
  x_server=$!
  # The number is written, with its line end, once the server takes connections.
  until [ "$(wc -l <"$work/display")" -ge 1 ]; do sleep 0.05; done
  x_display=:$(cat "$work/display")
}

stop_x_server() {
  kill "$x_server"
  wait "$x_server" 2>/dev/null || true
  rm -f "$work/display"
}
