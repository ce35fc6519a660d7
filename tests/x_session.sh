# Shared start of the tests that drive the real program in an X server; sourced with the test's
# arguments: PROGRAM SHOT_FOLDER. Gives a scratch folder $work with its own runtime folder (so the
# single-instance lock is the test's own), fail, ended_within, cycles_finished, visible_window,
# shot_until, focus, shown, start_watched, how_it_ended, program_alone_in, japanese_windows,
# finish and the file writers of settings_files.sh.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/settings_files.sh"
program_source=$1
shots=$2
mkdir -p "$shots"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0

# Copies the program into folder $1 (made when missing) with the window modes' library it loads
# from beside itself and its translations, without the data, and points $program at it.
program_alone_in() {
  mkdir -p "$1"
  cp "$program_source" "$1/zeto"
  cp "$(dirname "$program_source")"/libzeto-ui.so "$1/"
  cp -r "$(dirname "$program_source")/translations" "$1/"
  program=$1/zeto
}

# Has the program show its windows in Japanese, the texts the test looks for, whatever the caller's
# language. LANGUAGE needs no installed locale, but counts only where the locale is not C.
japanese_windows() {
  unset LC_ALL LC_MESSAGES
  case "${LANG:-C}" in C | POSIX) export LANG=C.UTF-8 ;; esac
  export LANGUAGE=ja
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Waits up to $2 seconds for process $1 to end; true when it did.
ended_within() {
  local deadline=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -ge "$deadline" ] && return 1
    sleep 0.1
  done
  return 0
}

# The environment under which the program logs each finished cycle on standard error.
cycle_log=(env QT_LOGGING_RULES=zeto.saver.info=true)

# Waits up to 30 seconds until the standard error $1 of a program started under $cycle_log tells
# of $2 finished cycles; true when it does.
cycles_finished() {
  local deadline=$((SECONDS + 30)) count
  while :; do
    count=$(grep -c 'characters in' "$1" 2>/dev/null)
    [ "${count:-0}" -ge "$2" ] && return 0
    [ $SECONDS -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# Prints the id of the first visible window the xdotool search arguments find, once one shows;
# false when none showed within 20 seconds (a loaded machine starts slowly). Polls faster than
# xdotool's own --sync.
visible_window() {
  local deadline=$((SECONDS + 20)) window
  while :; do
    window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    [ $SECONDS -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

# Notes what is wrong with the picture a check of shot_until is looking at.
picture_problem() {
  problems+="${problems:+; }$*"
}

# Screenshots the screen until the check, the remaining arguments followed by the picture, notes
# no picture_problem; the picture keeps changing while the program draws. The last picture is kept
# as the PNG $1. Fails with that picture's problems when none passes within 20 seconds.
shot_until() {
  local shot=$1 picture=$work/picture.ppm deadline=$((SECONDS + 20))
  shift
  while :; do
    problems=''
    if import -window root -depth 8 "$picture"; then
      "$@" "$picture"
    else
      picture_problem "no screenshot"
    fi
    [ -z "$problems" ] && break
    if [ $SECONDS -ge "$deadline" ]; then
      fail "$(basename "$shot"): $problems"
      break
    fi
    sleep 0.1
  done
  convert "$picture" "$shot"
  [ -z "$problems" ]
}

# Gives window $1 the keyboard; without a window manager activation may be refused.
focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

# Prints the id of the window titled exactly $1 once it shows, waiting up to 10 seconds.
shown() {
  visible_window --name "^$1\$"
}

# Starts the remaining arguments in the background under a watcher that writes how the program
# ended, "signal N" or "status N", to the file $1; leaves the program's process id in $pid. Tells
# a death by a signal from an exit status, which a shell's wait cannot.
start_watched() {
  local result=$1
  shift
  rm -f "$result" "$result.pid"
  perl -e 'my ($result, @command) = @ARGV;
    my $child = fork // die "fork: $!";
    if ($child == 0) { exec @command or exit 127 }
    open my $file, ">", "$result.pid" or die; print $file "$child\n"; close $file;
    waitpid $child, 0;
    open $file, ">", "$result.part" or die;
    print $file ($? & 127 ? "signal " . ($? & 127) : "status " . ($? >> 8)), "\n";
    close $file; rename "$result.part", $result' "$result" "$@" &
  until [ -s "$result.pid" ]; do sleep 0.01; done
  pid=$(cat "$result.pid")
}

# How the program started by start_watched with result file $1 ended; waits up to 5 s for it.
how_it_ended() {
  local deadline=$((SECONDS + 5))
  until [ -s "$1" ] || [ $SECONDS -ge $deadline ]; do sleep 0.05; done
  cat "$1" 2>/dev/null || echo "still running"
}

# Reports and exits with the test's result.
finish() {
  echo "failures: $failures"
  [ "$failures" -eq 0 ]
  exit
}
