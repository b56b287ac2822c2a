# shellcheck shell=bash disable=SC2034 # The landmarks are for the scripts that source this.
# Using the program as a person does, on the virtual display: mouse, keyboard and eyes.
# Positions count from the main window's corner.

IMAGES=$ROOT/resources/images
LAUNCH_LOG=$BUILD/launch.log

MAIN_BUTTON=(475 421)
X_BUTTON=(752 20)
SURFACE=(400 560)

# The main button's colours.
UNFILLED=FFFFFF
HOVER=FFA84B
PRESSED=FF8F14
REPAIRING=FFBF79

launch() {
  window_left=112 window_top=94 # Centred on the virtual display.
  xdotool mousemove 0 0
  in_wine "$EXE" &>"$LAUNCH_LOG" &
  program_pid=$!
}

has_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

expect_exit() {
  local code=0
  wait_for "the program to end" has_ended
  wait "$program_pid" || code=$?
  ((code == $1)) || die "the program ended with $code, not $1"
}

point_at() { xdotool mousemove $((window_left + $1)) $((window_top + $2)) sleep 0.2; }

click() {
  point_at "$@"
  xdotool mousedown 1 sleep 0.1 mouseup 1
}

# grab WIDTH HEIGHT X Y OUTPUT...: that area of the screen.
grab() {
  import -silent -window root -crop "$1x$2+$((window_left + $3))+$((window_top + $4))" +repage \
    -depth 8 "${@:5}"
}

screenshot() { grab 800 580 0 0 "$1"; }

# pixel_is X Y RRGGBB
pixel_is() { [[ $(grab 1 1 "$1" "$2" rgb:- | od -An -tx1 | tr -d ' ') == "${3,,}" ]]; }

button_is() { pixel_is "${MAIN_BUTTON[@]}" "$1"; }

# shows WIDTH HEIGHT X Y IMAGE: that area of the screen is the image, pixel for pixel.
shows() { cmp -s <(grab "${@:1:4}" rgb:-) <(convert "$5" -depth 8 rgb:-); }

# disc_is start_background|finish_background
disc_is() { shows 258 255 70 206 "$IMAGES/$1.png[258x255+70+206]"; }

half_done() { pixel_is 170 430 FFBF6C; }

shows_hint_icon() { shows 73 63 362 207 "$IMAGES/hint_icon.png"; }

shows_start_look() { disc_is start_background && shows_hint_icon; }
