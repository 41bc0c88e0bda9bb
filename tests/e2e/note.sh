#!/usr/bin/env bash
# The note window and its tray icon on a real (virtual) desktop: first start, placement, the tray click,
# typing and Esc, Exit through the tray menu, a start that keeps the window shown.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray

# First start, no files: the window maps and, both switches being on, goes into the tray at once.
start_app
wait_tray_icon
check "the tray icon is embedded" test -n "$ICON"
wait_for 10 bash -c "xdotool search --all --pid $APP_PID --name '^Blotwick\$' | grep -q ." ||
    fail "no note window"
NOTE=$(xdotool search --all --pid "$APP_PID" --name '^Blotwick$' | head -n 1)
check "the window minimises itself at start" wait_for 10 is_unmapped "$NOTE"
check "the start-up minimise does not save" test ! -e "$APP_DIR/data.bwk"
check "loading creates no settings file" test ! -e "$APP_DIR/settings.bwk"

# A left click on the icon brings it back at the bottom-right, and the pointer into it.
click_tray_icon 1
check "a click on the icon shows the window" wait_for 5 is_viewable "$NOTE"
check "the window is 281 x 153" test "$(win_w "$NOTE") $(win_h "$NOTE")" = "281 153"
check "3 px from the right, 30 px above the bottom" test "$(win_x "$NOTE") $(win_y "$NOTE")" = "996 841"
check "the pointer is moved into the window" wait_for 2 pointer_is "1006 851"

# Type a note over the welcome text and press Esc: hidden and saved with CR LF breaks.
xdotool key ctrl+a
xdotool type --delay 5 "ab"
xdotool key Return
xdotool type --delay 5 "c"
xdotool key Escape
check "Esc hides the window" wait_for 5 is_unmapped "$NOTE"
check "Esc saves the note" wait_for 5 test -s "$APP_DIR/data.bwk"
check "the note is saved with CR LF" hex_is "$APP_DIR/data.bwk" 61620d0a63

# The hint reports the note's size.
click_tray_icon 1
check "shown again" wait_for 5 is_viewable "$NOTE"
check "shown at the same place" test "$(win_x "$NOTE") $(win_y "$NOTE")" = "996 841"
xdotool key ctrl+End
xdotool type --delay 5 "de"

# Exit from the tray menu saves what was typed and ends the program.
open_tray_menu
xdotool key Down Down Return
check "Exit ends the program" wait_for 10 app_ended
check "Exit saved the note first" hex_is "$APP_DIR/data.bwk" 61620d0a636465

# With "minimize" off, the next start keeps the window shown, with the saved note.
printf '[settings]\r\nminimize=0\r\n' >"$APP_DIR/settings.bwk"
start_app
wait_note_window
wait_tray_icon
check "the window stays shown" wait_for 5 is_viewable "$NOTE"
marker
check "and does not minimise later" is_viewable "$NOTE"
xdotool mousemove --window "$NOTE" 100 60 click 1
xdotool key ctrl+End
xdotool type --delay 5 "!"
xdotool key Escape
check "the saved note came back and Esc saves again" wait_for 5 hex_is "$APP_DIR/data.bwk" 61620d0a63646521

# SIGTERM ends the program in order: what was typed is saved.
click_tray_icon 1
check "shown" wait_for 5 is_viewable "$NOTE"
xdotool mousemove --window "$NOTE" 100 60 click 1
xdotool key ctrl+End
xdotool type --delay 5 "?"
# Typing shows nothing outside the window: the marker tells when the program has taken the keys.
marker
check "the note is still shown (so no Esc saved it)" is_viewable "$NOTE"
kill -TERM "$APP_PID"
check "SIGTERM ends the program" wait_for 10 app_ended
check "SIGTERM saved the note" hex_is "$APP_DIR/data.bwk" 61620d0a636465213f
log "PASS"
