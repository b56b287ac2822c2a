# shellcheck shell=bash
# Wine prefixes of the project's own, and a virtual display to run them on.

export EXE=$BUILD/camera-repair.exe

WINE_LOADER=/usr/lib/wine/wine

# Without the first two, making a prefix asks for downloads; the third would edit the user's menus.
WINE_OVERRIDES='mscoree,mshtml,winemenubuilder.exe='

need_wine() {
  need_packages wine wine32:i386 wine64 locales fonts-wqy-microhei \
    xvfb xauth openbox xdotool imagemagick x11-utils procps
  if [[ ! -d $BUILD/locales/zh_CN.UTF-8 ]]; then
    mkdir -p "$BUILD/locales"
    quietly "Making the Chinese locale" localedef -i zh_CN -f UTF-8 "$BUILD/locales/zh_CN.UTF-8"
  fi
  kernel_runs_i386 || need_emulator
}

# Some virtual machines run 64-bit code only.
kernel_runs_i386() { "$WINE_LOADER" --version &>/dev/null; }

need_emulator() {
  need_packages qemu-user gcc gcc-multilib
  local bits library source=$ROOT/scripts/lib/emulated_i386.c
  for bits in 32 64; do
    library=$BUILD/emulator/$bits/emulated_i386.so
    [[ $source -nt $library ]] || continue
    mkdir -p "${library%/*}"
    quietly "This kernel runs no 32-bit programs: preparing Wine for QEMU ($bits-bit side)" \
      gcc "-m$bits" -O2 -Wall -Wextra -Werror -shared -fPIC "$source" -o "$library"
  done
}

# use_prefix win32|win64: the Windows that in_wine runs in from now on. The 32-bit one is Chinese
# (code page 936) and the 64-bit one Western (1252); Wine takes that from the locale.
use_prefix() {
  export WINEARCH=$1 WINEPREFIX=$BUILD/wine/$1
  WINE_LOCALE=zh_CN.UTF-8
  [[ $1 == win32 ]] || WINE_LOCALE=C.UTF-8
}

# in_wine PROGRAM [ARGUMENT]...: OVERRIDES adds to WINEDLLOVERRIDES.
in_wine() {
  local launcher=(wine)
  kernel_runs_i386 || launcher=(env "LD_LIBRARY_PATH=$BUILD/emulator/32:$BUILD/emulator/64"
    LD_PRELOAD=emulated_i386.so WINELOADERNOEXEC=1 qemu-i386 "$WINE_LOADER")
  LOCPATH=$BUILD/locales LC_ALL=$WINE_LOCALE WINEDEBUG=${WINEDEBUG:--all} \
    WINEDLLOVERRIDES=$WINE_OVERRIDES${OVERRIDES:+;$OVERRIDES} "${launcher[@]}" "$@"
}

make_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  DISPLAY='' in_wine wineboot --init && wineserver --wait && touch "$WINEPREFIX/.complete"
}

# start_wine win32|win64: makes the prefix if need be, and keeps it running until the script ends.
start_wine() {
  use_prefix "$1"
  [[ -f $WINEPREFIX/.complete ]] || quietly "Making a $1 Wine prefix" make_prefix
  # What still runs from an earlier time is tied to another display.
  stop_wine
  wineserver --persistent
  in_wine wineboot </dev/null &>/dev/null
  started_prefixes+=("$1")
}

stop_wine() {
  wineserver --kill &>/dev/null || true
  wineserver --wait
}

# wait_for WHAT COMMAND...: until the command succeeds, or PATIENCE seconds have passed.
wait_for() {
  local what=$1 deadline=$((SECONDS + ${PATIENCE:-30}))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || die "gave up waiting for $what"
    sleep 0.1
  done
}

window_manager_runs() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *'window id'* ]]; }

start_virtual_display() {
  local number=$BUILD/display-number
  say "Starting a virtual display"
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" &>/dev/null &
  display_pid=$!
  wait_for "the virtual display" test -s "$number"
  DISPLAY=:$(<"$number")
  export DISPLAY
  # Debian's own settings, not the user's; without animations, which swallow clicks.
  sed 's|<animateIconify>yes|<animateIconify>no|' /etc/xdg/openbox/rc.xml >"$BUILD/openbox.xml"
  openbox --config-file "$BUILD/openbox.xml" &>/dev/null &
  wait_for "the window manager" window_manager_runs
}

stop_what_was_started() {
  local prefix
  for prefix in "${started_prefixes[@]}"; do
    use_prefix "$prefix"
    stop_wine
  done
  [[ -z $display_pid ]] || kill "$display_pid"
}

started_prefixes=()
display_pid=''
trap stop_what_was_started EXIT

use_prefix win32
