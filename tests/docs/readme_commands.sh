# Reading the set-up commands out of readme.txt, and running hosts as an ordinary user. Sourced
# by the tests that run those commands as printed.

# Prints the block of readme.txt $1 that starts on the line matching the extended regular
# expression $2 and ends before the next empty line; with $3, the $3-th such block (from 1).
# Prints nothing when there is none.
readme_block() {
  awk -v start="$2" -v wanted="${3:-1}" '
    /^ *$/ { inside = 0 }
    !inside && $0 ~ start { count++; inside = 1 }
    inside && count == wanted { print }
  ' "$1"
}

# The prefix that runs a command as nobody when this is root (XScreenSaver and sway refuse root),
# else nothing. It leaves no process of its own between: $! of a command started with it in the
# background is the command's.
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

# Gives what $@ names to the user as_user runs as.
give_to_user() {
  [ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$@"
  return 0
}

# Waits up to $1 seconds for the command $2... to succeed.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# Notes a picture_problem unless the corner of picture $1 shows only the seven setting's navy.
navy_corner() {
  local colours
  colours=$(convert "$1" -crop 200x200+20+20 +repage -unique-colors txt:- |
    grep -o '#[0-9A-F]\{6\}' | tr '\n' ' ')
  [ "$colours" = "#000080 " ] || picture_problem "the corner holds $colours, not only navy"
}
