# shellcheck shell=bash
# The repair from click to close, with Wine's real tools and registry.

SERVICE='HKLM\SYSTEM\CurrentControlSet\Services\ksthunk'
CLASS='HKLM\SYSTEM\CurrentControlSet\Control\Class\{6bdd1fc6-810f-11d0-bec7-08002be2092f}'
S32="C:\\windows\\System32\\"
W64="C:\\windows\\SysWOW64\\"

thunk_driver() { echo "$WINEPREFIX/drive_c/windows/system32/drivers/ksthunk.sys"; }

registry_values() {
  { in_wine reg query "$SERVICE" && in_wine reg query "$CLASS" /v UpperFilters; } |
    tr -d '\r' | sed -n 's/^ \+//p' | tr -s ' '
}

# Prints every command line that Wine was asked to start.
commands_in_log() {
  sed -n 's/.*:CreateProcessInternalW app .* cmdline L"\(.*\)"$/\1/p' "$LAUNCH_LOG" |
    sed 's/\\\(.\)/\1/g' | grep -iE 'regsvr32|\bsc\b|reg\.exe'
}

# expected_commands FILTER FOLDER...: the libraries from each folder, and Reg.exe from the last.
expected_commands() {
  local filter=$1 folder
  shift
  for folder; do
    printf '%s\n' "${folder}regsvr32.exe /s $folder"{wiaservc,quartz}.dll
  done
  cat <<EOT
${S32}sc config stisvc start= auto
${S32}sc start stisvc
${folder}Reg.exe add "$SERVICE" /v DisplayName /t REG_SZ /d "Kernel Streaming Thunks" /f
${folder}Reg.exe add "$SERVICE" /v ErrorControl /t REG_DWORD /d 1 /f
${folder}Reg.exe add "$SERVICE" /v Group /t REG_SZ /d "PNP Filter" /f
${folder}Reg.exe add "$SERVICE" /v ImagePath /t REG_EXPAND_SZ /d \\SystemRoot\\system32\\drivers\\ksthunk.sys /f
${folder}Reg.exe add "$SERVICE" /v Start /t REG_DWORD /d 3 /f
${folder}Reg.exe add "$SERVICE" /v Type /t REG_DWORD /d 1 /f
EOT
  [[ $filter != ksthunk ]] || cat <<EOT
${folder}Reg.exe add "$CLASS" /v UpperFilters /t REG_MULTI_SZ /d ksthunk /f
EOT
}

# check_whole_repair FILTER FOLDER...: UpperFilters is "other" before, and must be FILTER after.
check_whole_repair() {
  in_wine reg delete "$SERVICE" /f &>/dev/null || true
  in_wine reg add "$CLASS" /v UpperFilters /t REG_MULTI_SZ /d other /f >/dev/null
  WINEDEBUG=-all,+process launch_to_start_look
  start_repair
  PATIENCE=100 wait_for "the check mark" disc_is finish_background
  click "${MAIN_BUTTON[@]}"
  expect_exit 0

  expected_commands "$@" | expect_text "$(commands_in_log)"
  expect_text "$(registry_values)" <<EOT
DisplayName REG_SZ Kernel Streaming Thunks
ErrorControl REG_DWORD 0x1
Group REG_SZ PNP Filter
ImagePath REG_EXPAND_SZ \\SystemRoot\\system32\\drivers\\ksthunk.sys
Start REG_DWORD 0x3
Type REG_DWORD 0x1
UpperFilters REG_MULTI_SZ $1
EOT
}

test_a_repair_on_32_bit_windows_with_the_thunk_driver() {
  touch "$(thunk_driver)"
  check_whole_repair ksthunk "$S32"
}

test_a_repair_on_32_bit_windows_without_the_thunk_driver_keeps_the_old_filter() {
  rm -f "$(thunk_driver)"
  check_whole_repair other "$S32"
}

test_a_repair_on_64_bit_windows() {
  use_prefix win64
  rm -f "$(thunk_driver)"
  check_whole_repair ksthunk "$S32" "$W64"
}

test_a_repair_without_reg_exe_says_so_and_shows_no_check_mark() {
  use_prefix win64
  OVERRIDES=reg.exe=d launch_to_start_look
  start_repair
  PATIENCE=100 wait_for "the message" window_says '[修复未能完成，请确认以管理员身份运行本程序后重试。]'
  click 400 212
  sleep 1
  ! shows_hint_icon || die "the hint window has come above the message"
  is_legible 120 24 340 270 || die "the message is drawn as empty boxes"
  click 400 285
  xdotool sleep 0.5 key Return
  wait_for "the start background" disc_is start_background
  press_escape_to_end
}

test_the_keyboard_starts_a_repair_and_esc_ends_it_at_once() {
  launch_to_start_look
  xdotool sleep 0.5 key --delay 200 Tab Tab Tab space
  wait_for "the repairing image" button_is "$REPAIRING"
  PATIENCE=5 press_escape_to_end
}
