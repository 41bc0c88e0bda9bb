#!/usr/bin/env bash
# The program as a screen reader and a keyboard-only user meet it: the accessibility bus on a private
# session with the screen-reader switch on before the program starts, the tree read over AT-SPI as a
# screen reader reads it, the keys pressed with xdotool.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray
xset r off # no key repeat: close_by holds a key down while it waits
CLIENT="/usr/bin/python3 $E2E_DIR/atspi_client.py"

printf '[settings]\r\nminimize=0\r\ncursormove=0\r\n' >"$APP_DIR/settings.bwk"
printf 'hello' >"$APP_DIR/data.bwk"

# A session bus with the accessibility bus, and the switch a screen reader sets.
dbus-daemon --session --nofork --print-address=3 3>"$E2E_TMP/bus" >"$E2E_TMP/dbus.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 test -s "$E2E_TMP/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
E2E_PIDS+=($!)
a11y_bus() { gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress; }
wait_for 10 a11y_bus || fail "the accessibility bus did not start"
a11y_status() { # PROPERTY true|false
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$1" "<$2>" >/dev/null ||
        fail "org.a11y.Status $1 could not be set"
}
# screen_reader true|false : the switch a screen reader sets when it starts; off, the desktop's general
# accessibility switch (which turning the other on also turns on) goes off too.
screen_reader() {
    a11y_status ScreenReaderEnabled "$1"
    [ "$1" = true ] || a11y_status IsEnabled false
}
screen_reader true

on_bus() { $CLIENT wait "$APP_PID"; }
found() { [ "$($CLIENT find "$APP_PID" "$1" "$2")" = "$3" ]; }
# found_either ROLE NAME DESCRIPTION... : the object reads as one of the descriptions.
found_either() {
    local got want
    got=$($CLIENT find "$APP_PID" "$1" "$2") || return 1
    for want in "${@:3}"; do [ "$got" = "$want" ] && return 0; done
    return 1
}
present() { $CLIENT find "$APP_PID" "$1" "$2" >/dev/null; }
# close_by KEY DESCRIPTION CHECK... : presses KEY on a menu or box that the press closes and destroys,
# and lets the key go only once CHECK holds, so that the release goes to the window that has the focus
# then. WORKAROUND: Qt 6.4's accessibility bridge keeps a copy of each key event while the registry
# decides whether a screen reader takes the key, and leaks the copy when the event's widget is gone by
# the answer: a release sent at once can reach the bridge for the menu or box the press destroyed.
# (Key repeat is off on this display, so the held key types nothing more.)
close_by() {
    local key=$1 what=$2
    shift 2
    xdotool keydown "$key"
    check "$what" "$@"
    xdotool keyup "$key"
}
labelled_by() { [ "$($CLIENT labels "$APP_PID" "$1" "$2")" = "$3" ]; }
note_text_is() { [ "$($CLIENT text "$APP_PID" text Note)" = "$1" ]; }
note_selection_is() { [ "$($CLIENT selection "$APP_PID" text Note)" = "$1" ]; }
act() { $CLIENT act "$APP_PID" "$1" "$2" || fail "no $1 \"$2\" to act on"; }
visible_window() { [ -n "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null)" ]; }
no_window() { ! visible_window "$1"; }
focus_note() { xdotool mousemove --window "$NOTE" 100 60 && xdotool windowfocus --sync "$NOTE"; }
# The context menu: a visible window of the program wider than the tray icon, other than the note
# window (it is taller than the tray menu that lib.sh looks for).
context_menu() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
        if [ "$w" != "$NOTE" ] && [ "$(win_w "$w")" -gt 40 ] 2>/dev/null; then return 0; fi
    done
    return 1
}
no_context_menu() { ! context_menu; }
# What gained the focus, one "role|name" a line, as a screen reader hears it.
FOCUS_LOG="$E2E_TMP/focus.log"
focus_heard() { tail -n 1 "$FOCUS_LOG" | grep -qxF "$1"; }
# press KEY "role|name" : presses the key and waits until the focus lands there.
press() {
    xdotool key "$1"
    wait_for 5 focus_heard "$2" || fail "after $1 the focus went to '$(tail -n 1 "$FOCUS_LOG")', not '$2'"
    log "ok: $1 -> $2"
}

start_app
check "the program is on the accessibility bus" wait_for 15 on_bus
wait_note_window

# --- What the note window shows a screen reader.
check "the note window is a window with its title" found frame Blotwick "frame|Blotwick||"
check "the note area is named" found text Note "text|Note||SetFocus"
check "Minimize is a link with its hint and one action" found link Minimize "link|Minimize|Keyboard shortcut: Esc|Press"
check "Copy is a link" found link Copy "link|Copy|Copy everything|Press"
check "Paste is a link" found link Paste "link|Paste|Paste at cursor|Press"
check "Delete is a link" found link Delete "link|Delete|Delete everything|Press"

$CLIENT listen "$APP_PID" "$FOCUS_LOG" 2>"$E2E_TMP/listen.err" &
E2E_PIDS+=($!)
wait_for 10 grep -qx ready "$FOCUS_LOG" || fail "the focus listener did not start"

# --- Tab goes round the note area and the links, and types nothing.
focus_note
press Tab "link|Minimize"
press Tab "link|Copy"
press Tab "link|Paste"
press Tab "link|Delete"
press Tab "text|Note"
press shift+Tab "link|Delete"
press shift+Tab "link|Paste"
press Tab "link|Delete"
press Tab "text|Note"
check "Tab typed nothing" note_text_is hello

# --- The context menu, by Shift+F10 and by the Menu key: the tray's commands after the editing items,
# each item read by its name and its keys, as the editing items are read.
xdotool key shift+F10
check "Shift+F10 opens the context menu" wait_for 5 context_menu
press Up $'menu item|About\tAlt+A'
press Up $'menu item|Options\tAlt+O'
press Up $'menu item|Exit\tAlt+F4'
press Up "menu item|Save as..."
press Up $'menu item|Select All\tCtrl+A'
close_by Escape "Esc closes it" wait_for 5 no_context_menu
xdotool key Menu
check "the Menu key opens it" wait_for 5 context_menu
press Up $'menu item|About\tAlt+A'
close_by Return "its About opens the about window" wait_for 5 visible_window "Blotwick - About"
check "the about window's Check is a link" found link Check "link|Check||Press"
xdotool key Escape
check "Esc closes the about window" wait_for 5 no_window "Blotwick - About"

# --- Alt+O and Alt+A while the note window has the focus; the hotkeys page's names and labels.
focus_note
xdotool key alt+o
check "Alt+O opens the options" wait_for 5 visible_window "Blotwick - Options"
check "the show editor is named by its label" labelled_by text "Show Blotwick:" "Show Blotwick:"
check "the hide editor is named by its label" labelled_by text "Hide Blotwick:" "Hide Blotwick:"
# A check box's actions are Qt's: Toggle (Qt 6.4), Toggle and Press (Qt 6.8), then SetFocus.
for which in show hide; do
    check "the $which check box says what it enables" found_either "check box" "Enable $which hotkey" \
        "check box|Enable $which hotkey||Toggle,SetFocus" "check box|Enable $which hotkey||Toggle,Press,SetFocus"
done
xdotool key Escape
check "Esc closes the options" wait_for 5 no_window "Blotwick - Options"
focus_note
xdotool key alt+a
check "Alt+A opens the about window" wait_for 5 visible_window "Blotwick - About"
# With no web server to ask, the check ends in the error box; the result label still says what it
# shows, "Please wait...", to a screen reader too.
act link Check
check "the check by a screen reader's action ends in an error box" wait_for 20 error_box
check "which a screen reader finds as an alert" present alert Blotwick
check "the result reads as the label shows it" present label "Please wait..."
box=$(error_box)
xdotool mousemove --window "$box" 20 20
close_by Return "the error box closes" wait_for 5 bash -c "! xdotool search --all --onlyvisible --pid $APP_PID --name '^Blotwick\$' 2>/dev/null | grep -vx $NOTE"
about=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Blotwick - About$' | head -n 1)
xdotool mousemove --window "$about" 20 20
xdotool key Escape
check "closed again" wait_for 5 no_window "Blotwick - About"
check "Alt with a key typed nothing" note_text_is hello

# --- The links' actions, as a screen reader presses them.
act link Copy
check "Copy selects the whole note" wait_for 5 note_selection_is 0-5
focus_note
xdotool key ctrl+End
act link Paste
check "Copy put the note on the clipboard, and Paste put it at the caret" wait_for 5 note_text_is hellohello
act link Minimize
check "Minimize hides the note" wait_for 5 is_unmapped "$NOTE"
check "and saves it" wait_for 5 grep -qx hellohello "$APP_DIR/data.bwk"

# --- A screen reader started after the program still finds it.
kill -TERM "$APP_PID"
check "the program ends on SIGTERM" wait_for 10 app_ended
screen_reader false
start_app
wait_note_window
screen_reader true
check "a screen reader switched on later finds the program" wait_for 15 on_bus
check "and reads its links" found link Copy "link|Copy|Copy everything|Press"
log "PASS"
