#!/usr/bin/env bash
# A desktop without a notification area: minimising puts the note on the task bar instead of hiding it
# where nobody could find it; once a tray host starts, the icon appears and minimising hides into it.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_wm

printf '[settings]\r\nminimize=1\r\ncursormove=0\r\n' >"$APP_DIR/settings.bwk"
printf 'no tray here' >"$APP_DIR/data.bwk"
start_app
wait_for 15 bash -c "xdotool search --all --pid $APP_PID --name '^Blotwick\$' | grep -q ." || fail "no note window"
NOTE=$(xdotool search --all --pid "$APP_PID" --name '^Blotwick$' | head -n 1)
wm_state() { xprop -id "$NOTE" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
wm_state_is() { [ "$(wm_state)" = "$1" ]; }
wm_state_is_not() { [ "$(wm_state)" != "$1" ]; }
check "with no tray the start-up minimise goes to the task bar" wait_for 10 wm_state_is Iconic

xdotool windowactivate "$NOTE" 2>/dev/null || xdotool windowmap "$NOTE"
check "it comes back from the task bar" wait_for 5 is_viewable "$NOTE"
check "in the normal state" test "$(wm_state)" = Normal
kept_above() { "$XPROBE" wmstate "$NOTE" | grep -q _NET_WM_STATE_ABOVE; }
check "kept on top by the window manager" wait_for 5 kept_above

xdotool mousemove --window "$NOTE" 100 60 click 1
xdotool key ctrl+End
xdotool type --delay 5 " yet"
xdotool key Escape
check "Esc minimises to the task bar" wait_for 5 wm_state_is Iconic
check "and saves what was typed" wait_for 5 file_is "$APP_DIR/data.bwk" "no tray here yet"
xdotool windowactivate "$NOTE" 2>/dev/null || xdotool windowmap "$NOTE"
check "back again" wait_for 5 is_viewable "$NOTE"

# A tray host appears: the icon is embedded and minimising hides into it.
start_tray
wait_tray_icon
xdotool mousemove --window "$NOTE" 100 60 click 1
xdotool key Escape
check "with a tray, Esc hides the window" wait_for 5 is_unmapped "$NOTE"
check "withdrawn, not iconic" wait_for 5 wm_state_is_not Iconic
click_tray_icon 1
check "the tray click brings it back" wait_for 5 is_viewable "$NOTE"
# The window manager's state from before the hiding, reported late, must not hide it again: once the
# program has answered a later request (the tray menu's), the note is still on screen.
marker
check "and it stays" is_viewable "$NOTE"
log "PASS"
