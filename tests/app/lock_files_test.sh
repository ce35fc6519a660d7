#!/usr/bin/env bash
# Whatever was left at the paths of the two locks in the runtime folder, the program starts and
# copies in hosts' windows share one voice; a lock path that cannot be used, or that another user
# could hold (a folder, a link, another user's file held locked), is said once on standard error
# and the program runs anyway; when the copy heard is killed, another takes over.
# Usage: lock_files_test.sh PROGRAM SHOT_FOLDER HOST_WINDOW_PROGRAM   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
host_window=$3
source "$(dirname "$0")/seven_setting.sh"
source "$(dirname "$0")/sound_hosts.sh"
prepare_seven_folder
seven_setting "$folder" 1
cp "$(dirname "$program_source")/japanese/7.wav" "$folder/"
start_sound_server

# Leaves KIND at PATH: empty, garbage, stale (the id of a process long gone), folder, link (to a
# file), dangling (a link to nothing), foreign (a file of the user nobody, held locked as its owner
# would). The last four are not used as locks.
holder=
leave() {
  local kind=$1 path=$2
  [ -n "$holder" ] && kill $holder && wait $holder 2>/dev/null
  holder=
  rm -rf "$path" "$work/elsewhere"
  case $kind in
    empty) : >"$path" ;;
    garbage) head -c 64 /dev/urandom >"$path" ;;
    stale) printf '999999\nzeto\nhost\n' >"$path" ;;
    folder) mkdir "$path" ;;
    link) : >"$work/elsewhere" && ln -s "$work/elsewhere" "$path" ;;
    dangling) ln -s "$work/elsewhere" "$path" ;;
    foreign)
      : >"$path" && chown nobody "$path"
      # The holder is the sleep itself, so killing it frees the lock and leaves nothing behind.
      (exec 9<"$path" && flock 9 && exec sleep 600) >/dev/null 2>&1 &
      holder=$!
      until ! flock --nonblock "$path" true; do sleep 0.05; done
      ;;
  esac
}

# True for the kinds that cannot serve as a lock.
unusable() {
  case $1 in folder | link | dangling | foreign) return 0 ;; esac
  return 1
}

kinds="empty garbage stale folder link dangling"
# Only the superuser can give a file to another user.
[ "$(id -u)" = 0 ] && kinds="$kinds foreign"

# The number of lines standard error file $1 holds about lock $2.
lock_lines() {
  grep -c "^zeto: cannot lock $2 " "$1"
}

# The single-instance lock: the screen saver shows, and a key ends it.
for kind in $kinds; do
  leave $kind "$XDG_RUNTIME_DIR/zeto.lock"
  "$program" /s 2>"$work/errors" &
  pid=$!
  if ! window=$(visible_window --pid $pid); then
    fail "/s showed no window with a lock file that is $kind"
    kill $pid
  else
    [ $kind = empty ] && shot_until "$shots/saver-with-empty-lock.png" seven_shown
    focus "$window"
    xdotool key a
    ended_within $pid 5 || { fail "a key did not end /s with a lock file that is $kind"; kill $pid; }
  fi
  wait $pid 2>/dev/null
  expected=0
  unusable $kind && expected=1
  [ "$(lock_lines "$work/errors" "$XDG_RUNTIME_DIR/zeto.lock")" = $expected ] ||
    fail "with a lock file that is $kind, standard error said: $(cat "$work/errors")"
done
leave nothing "$XDG_RUNTIME_DIR/zeto.lock"

open_host_window 0 0 1280 720 00FF00
first_window=$window_id
open_host_window 0 0 1280 720 FF0000
second_window=$window_id

# The sound lock: two copies, one heard; where the lock cannot be used, both are.
for kind in $kinds; do
  leave $kind "$XDG_RUNTIME_DIR/zeto-sound.lock"
  "${cycle_log[@]}" "$program" --root --window-id "$first_window" 2>"$work/first-errors" &
  first=$!
  "${cycle_log[@]}" "$program" --root --window-id "$second_window" 2>"$work/second-errors" &
  second=$!
  # After a cycle each copy has tried the lock at its character and kept its stream if it spoke.
  for errors in "$work/first-errors" "$work/second-errors"; do
    cycles_finished "$errors" 1 || fail "with a sound lock that is $kind, a copy finished no cycle"
  done
  voices=$(echo $(speakers))
  if unusable $kind; then
    [ "$voices" = "$(echo $(printf '%s\n' $first $second | sort))" ] ||
      fail "with a sound lock that is $kind both copies should speak, heard: $voices"
    for errors in "$work/first-errors" "$work/second-errors"; do
      [ "$(lock_lines "$errors" "$XDG_RUNTIME_DIR/zeto-sound.lock")" = 1 ] ||
        fail "with a sound lock that is $kind, standard error said: $(cat "$errors")"
    done
  else
    [ "$voices" = $first ] || [ "$voices" = $second ] ||
      fail "with a sound lock that is $kind one copy should speak, heard: $voices"
    cat "$work/first-errors" "$work/second-errors" | grep -q 'cannot lock' &&
      fail "with a sound lock that is $kind: $(cat "$work/first-errors" "$work/second-errors")"
  fi
  kill -TERM $first $second
  wait $first $second 2>/dev/null
done

# The copy heard is killed; the other speaks from its next character on.
leave nothing "$XDG_RUNTIME_DIR/zeto-sound.lock"
"$program" --root --window-id "$first_window" &
first=$!
heard_within $first || fail "the first copy was not heard: $(echo $(speakers))"
"${cycle_log[@]}" "$program" --root --window-id "$second_window" 2>"$work/second-alone" &
second=$!
cycles_finished "$work/second-alone" 1 || fail "the second copy finished no cycle"
[ "$(echo $(speakers))" = $first ] || fail "the second copy spoke beside the first: $(echo $(speakers))"
kill -KILL $first
wait $first 2>/dev/null
heard_within $second || fail "the second copy did not take over: $(echo $(speakers))"
kill -TERM $second
finish
