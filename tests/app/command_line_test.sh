#!/usr/bin/env bash
# The switches that need no display (--help, -h, --version) and what the window switches do
# without one: one line on standard error and status 1, never an abort.
# The window modes' library missing or broken beside the program ends it with one line too.
# Usage: command_line_test.sh PROGRAM SHOT_FOLDER   (no X server needed)
source "$(dirname "$0")/../x_session.sh" "$@"

program=$program_source

# Runs $program with no display and language $1 (then DISPLAY $2, may be empty) and the
# remaining arguments; leaves $status, $out and $err.
run() {
  local language=$1 display=$2
  shift 2
  local environment=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES
    -u LANGUAGE -u DISPLAY "LANG=$language")
  [ -n "$display" ] && environment+=("DISPLAY=$display")
  "${environment[@]}" timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# language | display | arguments | status | standard output holds | standard error holds
# ("-" for an empty stream). A display that is named but not there must end like no display.
cases=(
  "ja_JP.UTF-8||--help|0|使い方: zeto|-"
  "C.UTF-8||--help|0|Usage: zeto|-"
  "en_US.UTF-8||-h|0|--version|-"
  "ja_JP.UTF-8||--version|0|ZETO [0-9]|-"
  "C.UTF-8||--version /s|0|ZETO [0-9]|-"
  "C.UTF-8||/s|1|-|no display"
  "C.UTF-8||/c|1|-|no display"
  "ja_JP.UTF-8|||1|-|画面に接続できない"
  "C.UTF-8||/p 1234|0|-|-"
  "C.UTF-8|:97|/s|1|-|no display"
  "C.UTF-8||--bogus|2|-|unknown option --bogus; see zeto --help"
  "ja_JP.UTF-8||/s --bogus|2|-|--bogus というオプションはありません"
  "C.UTF-8||--root|1|-|no X display"
  "C.UTF-8|:97|--root|1|-|no X display"
  "C.UTF-8||--window-id 0x2a|1|-|no X display"
  "C.UTF-8||--window-id abc|1|-|\"abc\" is not a window id"
  "C.UTF-8||--idle|1|-|cannot learn from the desktop when it is idle (.*X11: DISPLAY is not set"
  "C.UTF-8|:97|--idle --idle-seconds 5|1|-|X11: cannot connect to the X display :97"
  "C.UTF-8||--idle-seconds 5|2|-|--idle-seconds goes with --idle"
  "C.UTF-8||--idle --idle-seconds 0|2|-|(given: \"0\")"
  "ja_JP.UTF-8||--idle --idle-seconds=86401|2|-|1 から 86400 までの秒数"
)

# Runs the cases given, each "language|display|arguments|status|output|error".
run_cases() {
  local case language display arguments want_status want_out want_err what
  for case in "$@"; do
    IFS='|' read -r language display arguments want_status want_out want_err <<<"$case"
    # shellcheck disable=SC2086
    run "$language" "$display" $arguments
    what="\"$arguments\" ($language, DISPLAY=${display:-unset})"
    [ "$status" -eq "$want_status" ] || fail "$what ended with $status, not $want_status: $err"
    if [ "$want_out" = - ]; then
      [ -z "$out" ] || fail "$what printed on standard output: $out"
    else
      grep -q -- "$want_out" <<<"$out" || fail "$what: no \"$want_out\" in: $out"
    fi
    if [ "$want_err" = - ]; then
      [ -z "$err" ] || fail "$what printed on standard error: $err"
    else
      # Qt may say first why the named display failed; the program's own line comes last.
      [ -z "$display" ] && [ "$(wc -l <"$work/err")" -ne 1 ] &&
        fail "$what printed more than one line on standard error: $err"
      tail -n 1 "$work/err" | grep -q -- "$want_err" || fail "$what: no \"$want_err\" in: $err"
    fi
  done
}
run_cases "${cases[@]}"

# The program itself links no library of Qt's GUI, OpenGL or sound: the idle watcher maps none.
gui=$(readelf -d "$program_source" | grep -E 'NEEDED.*(Qt6Gui|Qt6Widgets|libGL|libOpenGL|libEGL|pulse|sndfile)')
[ -z "$gui" ] || fail "the program links what only the window modes need: $gui"

# The window modes come from the library beside the program; the switches that need no window and
# the idle watcher do without it. Missing or broken, it is named in one line, status 1.
program=$work/alone/zeto
mkdir "$work/alone"
cp "$program_source" "$program"
without_library=(
  "C.UTF-8||--help|0|Usage: zeto|-"
  "C.UTF-8||--idle|1|-|cannot learn from the desktop when it is idle"
  "C.UTF-8||/p 1234|0|-|-"
  "C.UTF-8|:97|/s|1|-|the program's library cannot be loaded (.*libzeto-ui.so: cannot open"
  "ja_JP.UTF-8|:97|/c|1|-|プログラムのライブラリを読み込めないため"
)
run_cases "${without_library[@]}"
: >"$work/alone/libzeto-ui.so"
run_cases "C.UTF-8|:97|--root|1|-|the program's library cannot be loaded (.*libzeto-ui.so: file too short)"

finish
