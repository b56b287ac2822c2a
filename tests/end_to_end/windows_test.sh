# shellcheck shell=bash
# The two windows: layout, texts, dragging, minimising and closing.

# check_windows CODE_PAGE
check_windows() {
  launch_to_start_look
  expect_text "$(windows)" <<EOT
code page $1
112,94 800x540 RuntimeWindow owned []
  341,276 368x1 PicBox []
  362,207 73x63 PicBox []
  337,253 407x102 TransLabel [打开QQ视频提示没有按照摄像头驱动或者摄像头被占用]
  473,222 284x56 TransLabel [摄像头被占用]
  36,76 200x56 TransLabel [摄像头被占用]
  608,16 32x32 CartoonBox hidden []
  560,16 40x32 CartoonObject hidden []
  424,16 40x32 CartoonObject hidden []
  480,16 32x32 CartoonBox hidden []
112,94 800x580 RuntimeWindow [摄像头被占用]
  70,206 258x255 Button [按钮_进度]
  458,336 214x56 Button disabled [按钮_关闭]
  312,16 26x26 Timer hidden []
  748,16 37x29 Button [X关闭]
  458,393 214x56 Button [按钮_开始]
EOT
  shows 368 1 341 276 "$IMAGES/hint_line.png" || die "the line isn't on the screen"
  shows_small_title || die "the small title isn't on the screen"
  area_has 284 56 473 222 7C868D || die "the big title isn't on the screen"
  area_has 407 30 337 290 FF8000 || die "the explanation isn't on the screen"
  is_legible 240 50 473 222 || die "the big title is drawn as boxes"
}

test_windows_under_code_page_936_and_the_x_button() {
  check_windows 936
  point_at "${X_BUTTON[@]}"
  wait_for "the X button's hover image" shows 37 29 748 16 "$IMAGES/x_over_down.png"
  point_at "${SURFACE[@]}"
  wait_for "the X button's normal image" shows 37 29 748 16 "$IMAGES/x_normal.png"
  click "${X_BUTTON[@]}"
  expect_exit 0
}

test_windows_under_code_page_1252_and_esc() {
  use_prefix win64
  check_windows 1252
  press_escape_to_end
}

test_the_hint_window_follows_a_drag() {
  launch_to_start_look
  point_at 400 60
  xdotool mousedown 1 sleep 0.2 mousemove_relative 30 20 sleep 0.2 mousemove_relative 30 20 \
    sleep 0.2 mouseup 1
  ((window_left += 60, window_top += 40))
  wait_for "both windows at their new place" shows_start_look
  # A click on the hint window's picture leaves the keyboard with the main window.
  click 400 212
  press_escape_to_end
}

is_minimised() { pixel_is "${SURFACE[@]}" 000000; }

test_a_repair_that_ends_while_minimised_shows_after_the_restore() {
  use_prefix win64
  launch_to_start_look
  start_repair
  minimise
  wait_for "the window to go" is_minimised
  PATIENCE=60 wait_for "the repair to end" window_says '214x56 Button [按钮_关闭]'
  restore
  wait_for "the check mark" disc_is finish_background
  wait_for "the hint window on top" shows_hint_icon
  window_says '800x580 RuntimeWindow [摄像头被占用]' || die "the title or the size is lost"
  click "${MAIN_BUTTON[@]}"
  expect_exit 0
}

test_the_file_skin_shows_without_the_hint_window() {
  use_prefix win64
  convert -size 800x580 'xc:#204060' "$FOLDER/plain.png"
  fill_skin_folder "$FOLDER/plain.png"
  launch
  wait_for "nothing but the file skin" shows 800 580 0 0 "$FOLDER/plain.png"
  window_says '800x540 RuntimeWindow owned' || die "there is no hint window"
  shows 800 580 0 0 "$FOLDER/plain.png" || die "the hint window has come to show"
  press_escape_to_end
}

test_esc_ends_a_program_whose_skin_doesnt_decode() {
  head -c 2000 "$IMAGES/start_background.png" >"$FOLDER/cut.png"
  fill_skin_folder "$FOLDER/cut.png"
  launch
  wait_for "the unseen window" window_says '800x580 RuntimeWindow'
  press_escape_to_end
}
