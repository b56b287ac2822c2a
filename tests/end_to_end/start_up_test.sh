# shellcheck shell=bash
# What the exe needs of Windows, and what it does without it.

test_the_exe_is_small_32_bit_asks_for_rights_and_imports_only_what_xp_has() {
  local headers imports
  headers=$(i686-w64-mingw32-objdump -p "$EXE")
  [[ $headers == *pei-i386* && $headers == *'(Windows GUI)'* ]] || die "not a 32-bit GUI exe"
  (($(stat -c %s "$EXE") <= 1024 * 1024)) || die "larger than 1 MiB"
  grep -aq 'level="requireAdministrator"' "$EXE" || die "no manifest that asks for rights"

  imports=$(awk '/DLL Name:/ { print tolower($3) } /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print $3 }' \
    <<<"$headers")
  [[ $imports == *UpdateLayeredWindow* ]] || die "couldn't read the imports"
  if grep -vxFf <(grep -v '^#' "$ROOT/tests/end_to_end/xp_imports.txt" | tr ' ' '\n') <<<"$imports"; then
    die "add these to xp_imports.txt only if Windows XP without a service pack has them"
  fi
}

# launch_as VERSION: under a name of its own, to which Wine reports that version.
launch_as() {
  cp "$EXE" "$FOLDER/as-$1.exe"
  in_wine reg add "HKCU\\Software\\Wine\\AppDefaults\\as-$1.exe" /v Version /d "$1" /f >/dev/null
  EXE=$FOLDER/as-$1.exe launch
}

test_windows_2000_is_refused_in_front_of_the_drawn_windows() {
  launch_as win2k
  wait_for "the message" window_says '[非常抱歉，您所使用的 Windows 版本过低，本程序暂不支持。]'
  window_says '[友情提示]' || die "the caption is wrong"
  shows 37 29 748 16 "$IMAGES/x_normal.png" || die "the main window isn't drawn"
  shows_small_title || die "the hint window isn't drawn"
  xdotool sleep 0.5 key Return
  expect_exit 0
}

test_windows_xp_passes() {
  launch_as winxp
  wait_for "the start look" shows_start_look
  point_at "${MAIN_BUTTON[@]}"
  wait_for "a window that no message blocks" button_is "$HOVER"
  press_escape_to_end
}

test_a_missing_gdiplus_is_named_before_any_window() {
  OVERRIDES=gdiplus=d launch
  wait_for "the message" window_says '无法找到指定DLL库文件“GdiPlus.dll”中的输出命令“GdiplusStartup”'
  ! window_says RuntimeWindow || die "a window was made"
  xdotool sleep 0.5 key Return
  expect_exit 255
}

test_a_library_beside_the_exe_isnt_run() {
  cp "$BUILD/tests/planted.dll" "$FOLDER/gdiplus.dll"
  # Unlike Windows, Wine prefers its own libraries unless it is told not to.
  OVERRIDES=gdiplus=n,b launch_to_start_look
  press_escape_to_end
}
