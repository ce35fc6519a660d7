# Writers of the files the window tests prepare: a settings file as the program writes it and the
# list of settings files in ZETO.ini. Sourced; both print to standard output.

# Adds a number to the caller's $line as the settings file holds it: sign position, digits, one
# space.
add_settings_number() {
  if [ "$1" -lt 0 ]; then line+="-${1#-} "; else line+=" $1 "; fi
}

# A line of numbers, each but the last padded to the next 14-character column.
settings_column_line() {
  local line='' column=0 number
  for number in "$@"; do
    printf -v line '%-*s' $((column * 14)) "$line"
    add_settings_number "$number"
    column=$((column + 1))
  done
  printf '%s\r\n' "$line"
}

# A settings file from NAME=VALUE arguments; a name not given keeps the program's default.
# Colours are "RED GREEN BLUE"; random_flags holds the six random-colour flags. Digit colours are
# grid_digit_0 to grid_digit_9 and one_by_one_digit_0 to one_by_one_digit_9.
print_settings_file() {
  local -A value=(
    [data_file]='' [sound_folder]='' [random_flags]='1 1 1 1 1 1' [play_sound]=1
    [font_name]='ＭＳ Ｐゴシック' [font_size]=300 [font_bold]=1 [font_italic]=1
    [background]='255 255 255' [horizontal_start]='0 255 255' [horizontal_end]='255 0 255'
    [vertical_start]='255 255 0' [vertical_end]='255 0 0'
    [diagonal_start]='0 255 0' [diagonal_end]='0 0 255'
    [color_type]=4 [wait]=0 [fade_speed]=10 [erase_interval]=10 [word_line]=2
    [erase_on]=1 [fade_out]=1 [same_speed]=1 [one_by_one]=1
  )
  local -a digit_defaults=(
    '0 0 0' '0 0 255' '0 255 0' '0 0 255' '255 255 0' '255 0 255' '0 255 255' '0 0 122'
    '0 122 0' '0 122 122' '0 122 255' '0 255 112' '112 0 0' '112 0 112' '112 0 255'
    '112 112 0' '112 112 112' '112 112 255' '112 255 0' '112 255 112'
  )
  local digit setting name
  for digit in {0..9}; do
    value[grid_digit_$digit]=${digit_defaults[digit]}
    value[one_by_one_digit_$digit]=${digit_defaults[digit + 10]}
  done
  for setting in "$@"; do
    name=${setting%%=*}
    if [[ $setting != *=* || ! -v value[$name] ]]; then
      echo "print_settings_file: no setting named in \"$setting\"" >&2
      return 1
    fi
    value[$name]=${setting#*=}
  done

  printf 'ZETO\r\n%s\r\n%s\r\n' "${value[data_file]}" "${value[sound_folder]}"
  local line='' flag
  for flag in ${value[random_flags]} "${value[play_sound]}"; do add_settings_number "$flag"; done
  printf '%s\r\n%s\r\n' "$line" "${value[font_name]}"
  settings_column_line "${value[font_size]}" "${value[font_bold]}" "${value[font_italic]}"
  for name in background horizontal_start horizontal_end vertical_start vertical_end \
    diagonal_start diagonal_end grid_digit_{0..9} one_by_one_digit_{0..9}; do
    # shellcheck disable=SC2086
    settings_column_line ${value[$name]}
  done
  settings_column_line "${value[color_type]}" "${value[wait]}" "${value[fade_speed]}" \
    "${value[erase_interval]}" "${value[word_line]}"
  settings_column_line "${value[erase_on]}" "${value[fade_out]}" "${value[same_speed]}" \
    "${value[one_by_one]}"
}

# ZETO.ini listing the settings files given, in order.
print_file_list() {
  printf '[DataFile]\nFileSuu=%s\n' $#
  local index=0 path
  for path in "$@"; do
    printf 'File %s=%s\n' $index "$path"
    index=$((index + 1))
  done
}
