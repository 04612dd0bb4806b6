#!/usr/bin/env bash
# With an audio driver that cannot open, the real program says so once on standard error and
# keeps its time silently: after the name, the status screen closes by itself once its spoken
# value would have ended, and the first question comes without any key. The game screen's
# close button then ends the program well.
source "$(dirname "$0")/program.sh"

SDL_AUDIODRIVER=no_such_driver "$work/quorvane" 2>"$work/stderr" &
pid=$!

within 60 drawn || fail "the intro never drew"
xdotool key Return
within 20 shows bgmenu || fail "the intro's Enter did not open the menu"
xdotool key Return
within 20 shows bgnome || fail "the menu's Enter did not open the name entry"
xdotool key --delay 150 a n a Return
within 20 shows bgstatus || fail "confirming the name did not open the status screen"
within 30 not shows bgstatus || fail "the status screen did not close by itself"
within 30 region_shows "$pictures/valores 01.bmp" 377 377 || fail "the first question never came"

click_stage 592 9 # game screen: close
wait_for_end
[ "$status" = 0 ] || fail "the program ended with status $status"
[ "$(sed -n 6p "$work/config.ini" | tr -d '\r')" = '"ANA"' ] ||
  fail "config.ini does not hold the typed name as the last player"
said=$(grep -c 'nenhum dispositivo de som (.*no_such_driver' "$work/stderr" || true)
[ "$said" = 1 ] || fail "standard error told of the missing device $said times: $(cat "$work/stderr")"
echo "smoke: without a sound device the first question came by itself"
