#!/usr/bin/env bash
# run.sh FILE FUNCTION: runs one test of the real exe, with what those tests share.
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$ROOT/scripts/lib/wine.sh"
source "$ROOT/scripts/lib/drive.sh"

[[ -n ${CAMERA_REPAIR_TESTING:-} ]] || die "run the tests with scripts/test"

TEST=$2
FOLDER="$BUILD/tests/下载 的 程序"

# When Wine's services have crashed, the next Wine program starts them again and they keep its
# standard error. If that were CTest's pipe, CTest would wait for them until its timeout.
ERRORS=$BUILD/tests/$TEST.log
exec 2>"$ERRORS"

clean_up() {
  exec 2>&1
  cat "$ERRORS"
  if [[ -n ${program_pid:-} ]] && ! has_ended; then
    screenshot "$BUILD/tests/$TEST.png"
    say "The screen at the end: $BUILD/tests/$TEST.png"
    pkill -KILL -P "$program_pid"
  fi
  rm -rf "$FOLDER"
}
trap clean_up EXIT

# Every test runs a copy, from a folder with blanks and Chinese in its name.
rm -rf "$FOLDER"
mkdir -p "$FOLDER"
cp "$EXE" "$FOLDER"
EXE=$FOLDER/camera-repair.exe

windows() { in_wine "$BUILD/tests/window_probe.exe"; }

minimise() { in_wine "$BUILD/tests/window_probe.exe" 6; }
restore() { in_wine "$BUILD/tests/window_probe.exe" 9; }

window_says() { [[ $(windows) == *"$1"* ]]; }

# expect_text ACTUAL, with the expected text on standard input.
expect_text() { diff -u - <(printf '%s\n' "$1") || die "the texts above differ"; }

# area_has WIDTH HEIGHT X Y RRGGBB
area_has() { [[ $(grab "${@:1:4}" png:- | convert png:- -format %c histogram:info:) == *"#$5"* ]]; }

# is_legible WIDTH HEIGHT X Y: empty boxes in place of Chinese repeat a few columns of pixels.
is_legible() {
  (($(grab "$@" png:- | convert png:- -crop "1x$2" -format '%#\n' info: | sort -u | wc -l) > 40))
}

shows_small_title() { area_has 200 24 36 94 FFFFFF; }

launch_to_start_look() {
  launch
  wait_for "the start look" shows_start_look
}

start_repair() {
  click "${MAIN_BUTTON[@]}"
  wait_for "the repairing image" button_is "$REPAIRING"
  point_at "${SURFACE[@]}"
}

press_escape_to_end() {
  xdotool sleep 0.5 key Escape
  expect_exit 0
}

# fill_skin_folder FILE: the same file under all 24 names.
fill_skin_folder() {
  local name
  mkdir -p "$FOLDER/skin"
  for name in background{1,2} button_{start,x,end}{1,2,3} button_repair progress{01..12}; do
    cp "$1" "$FOLDER/skin/$name.png"
  done
}

# shellcheck source=/dev/null
source "$1"
"$TEST"
