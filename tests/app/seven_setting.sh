# The silent setting the screen-saver tests show: the digit 7 on navy, in the one-by-one colour
# of 7 (255, 200, 0), for three seconds. Sourced after x_session.sh.

# A program folder $folder in $work with a copy of the program, $program, showing the setting.
prepare_seven_folder() {
  folder=$work/ZETO
  mkdir -p "$folder"
  cp "$program_source" "$folder/zeto"
  program=$folder/zeto
  seven_setting "$folder"
}

# Writes the setting and a ZETO.ini listing it into the folder $1.
seven_setting() {
  printf '7\r\n' >"$1/seven.txt"
  {
    printf 'ZETO\r\n%s\r\n%s/\r\n' "$1/seven.txt" "$1"
    printf ' 0  0  0  0  0  0  0 \r\n'
    printf 'IPAGothic\r\n'
    printf ' 200  0  0 \r\n'
    printf ' 0  0  128 \r\n'
    for _ in 1 2 3 4 5 6; do printf ' 0  0  0 \r\n'; done
    for i in $(seq 0 19); do
      if [ "$i" -eq 17 ]; then printf ' 255  200  0 \r\n'; else printf ' 10  10  10 \r\n'; fi
    done
    printf ' 4  3000  10  0  1 \r\n'
    printf ' 0  0  0  1 \r\n'
  } >"$1/seven.dat"
  printf '[DataFile]\nFileSuu=1\nFile 0=%s\n' "$1/seven.dat" >"$1/ZETO.ini"
}
