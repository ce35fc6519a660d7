# Shared start of the scripts that compare two builds of the real program; sourced without
# arguments once the script has set $required, how many arguments it needs. Prints the script's
# usage and ends without them, runs the script again under a session bus when there is none (on a
# desktop there is one; without it libdbus forks the program at its first window), sets $old and
# $new to the two programs given first, sources program_run.sh and points PULSE_SERVER at no
# server, so the figures are the program's own.
if [ $# -lt "$required" ]; then
  sed -n '/^# Usage:/,/^[^#]/s/^# //p' "$0" >&2
  exit 2
fi
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exec dbus-run-session -- "$0" "$@"
old=$(realpath "$1")
new=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/program_run.sh" ""
export PULSE_SERVER=unix:$work/no-sound-server
