#!/usr/bin/env bash
# The keyboard focus after the show hotkey, under KWin, whose focus-stealing prevention refuses a window
# that asks for the focus with a time older than the user's last action in the active program: another
# program (xlogo) has the focus and the user's last keys, the show hotkey brings the note back, and what
# is typed next lands in the note.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# Key codes as the settings file keeps them: Ctrl+Alt+N shows, Ctrl+Alt+H hides. The pointer stays
# where it is, so that no focus can come from it.
printf '[settings]\r\nminimize=1\r\ncursormove=0\r\nhot1a=1\r\nhot2a=1\r\nhot1=%s\r\nhot2=%s\r\n' \
    $((0xC04E)) $((0xC048)) >"$APP_DIR/settings.bwk"
printf 'hello' >"$APP_DIR/data.bwk"

kwin_ready() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && "$XPROBE" owner WM_S0; }
# KWin's own configuration stays in the test's folder (XDG_CONFIG_HOME): its defaults, as a new user
# has them.
KWIN_COMPOSE=N kwin_x11 --replace >"$E2E_TMP/kwin.log" 2>&1 &
E2E_PIDS+=($!)
check "KWin manages the screen" wait_for 30 kwin_ready
start_tray
start_app
wait_tray_icon
wait_note_window
check "the note starts minimised into the tray" wait_for 10 is_unmapped "$NOTE"

# xlogo_window NAME : the visible top-level window of the xlogo started with -name NAME (xlogo does
# not tell its process id).
xlogo_window() { xdotool search --all --onlyvisible --classname "^$1\$" 2>/dev/null | tail -n 1; }
has_xlogo_window() { [ -n "$(xlogo_window "$1")" ]; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
xlogo -name busy -geometry 300x300+50+50 >"$E2E_TMP/xlogo.log" 2>&1 &
E2E_PIDS+=($!)
xlogo -name other -geometry 200x200+400+50 >>"$E2E_TMP/xlogo.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 has_xlogo_window busy || fail "xlogo did not map"
wait_for 10 has_xlogo_window other || fail "the second xlogo did not map"
LOGO=$(xlogo_window busy)
OTHER=$(xlogo_window other)

# work_in_xlogo : the user clicks into xlogo and presses a key there, so that it holds the focus with a
# fresh time of last use.
work_in_xlogo() {
    xdotool mousemove --window "$LOGO" 150 150 click 1
    check "xlogo has the focus" wait_for 5 active_is "$LOGO"
    xdotool key x
}

work_in_xlogo
# The window manager's answers are watched from here on (the first line is xlogo, active now).
xprop -root -spy _NET_ACTIVE_WINDOW >"$E2E_TMP/active.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 5 test -s "$E2E_TMP/active.log" || fail "cannot watch the active window"
# The other xlogo asks for the focus with a time long past, as a program does that passes on an old
# event's time: KWin must refuse it. The note's activation below comes after it, so the log shows by
# then whether KWin gave in.
"$XPROBE" activate "$OTHER" 1
xdotool key ctrl+alt+n
check "the show hotkey brings the note back" wait_for 5 is_viewable "$NOTE"
check "and KWin gives it the focus" wait_for 5 active_is "$NOTE"
check "(while KWin refused another window that asked with an old time)" \
    bash -c "! grep -qi '$(printf '0x%x' "$OTHER")\$' '$E2E_TMP/active.log'"
xdotool key ctrl+End
xdotool type --delay 20 ' world'
xdotool key Escape
check "Esc hides the note" wait_for 5 is_unmapped "$NOTE"
check "the keys typed after the hotkey landed in the note" \
    wait_for 5 file_is "$APP_DIR/data.bwk" 'hello world'

# Again, from a note that has been on screen before.
work_in_xlogo
xdotool key ctrl+alt+n
check "the show hotkey brings the note back again" wait_for 5 is_viewable "$NOTE"
check "with the focus" wait_for 5 active_is "$NOTE"
xdotool key ctrl+End
xdotool type '!'
xdotool key Escape
check "and the keys land in it again" wait_for 5 file_is "$APP_DIR/data.bwk" 'hello world!'
log "PASS"
