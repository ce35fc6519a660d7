# The silent setting the screen-saver tests show: the digit 7 on navy, in the one-by-one colour
# of 7 (255, 200, 0), for three seconds. Sourced after x_session.sh.

# A program folder $folder in $work with a copy of the program, $program, showing the setting.
prepare_seven_folder() {
  folder=$work/ZETO
  mkdir -p "$folder"
  copy_program "$folder"
  program=$folder/zeto
  seven_setting "$folder"
}

# Writes the setting and a ZETO.ini listing it into the folder $1; $2 1 plays its sound.
seven_setting() {
  printf '7\r\n' >"$1/seven.txt"
  print_settings_file data_file="$1/seven.txt" sound_folder="$1/" \
    random_flags='0 0 0 0 0 0' play_sound="${2:-0}" font_name=IPAGothic font_size=200 font_bold=0 \
    font_italic=0 background='0 0 128' one_by_one_digit_7='255 200 0' wait=3000 \
    one_by_one=1 >"$1/seven.dat"
  print_file_list "$1/seven.dat" >"$1/ZETO.ini"
}

# A check for shot_until: the picture $1 shows the digit 7 of the setting on its navy background
# and nothing else.
seven_shown() {
  colours=$(convert "$1" -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' ')
  [ "$colours" = "#000080 #FFC800 " ] ||
    picture_problem "expected only the navy background and the digit's colour, got: $colours"
  glyph=$(convert "$1" -fill black +opaque 'srgb(255,200,0)' -format '%[fx:mean*w*h]' info:)
  [ "${glyph%.*}" -gt 1000 ] || picture_problem "the digit is hardly drawn: $glyph pixels"
}
