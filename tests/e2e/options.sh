#!/usr/bin/env bash
# The options window on a real (virtual) desktop: opened from the tray menu, start at log-on switched
# on and off, switches and a hotkey set by keyboard, then OK: the settings and the note are saved, a new
# instance starts with them (the first one ends), minimises itself and answers the new hotkey.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray

# A program folder whose path needs quoting in the autostart entry and survives the restart.
APP_DIR="$E2E_TMP/my apps \$HOME 100%"
mkdir -p "$APP_DIR"
cp "$BLOTWICK_BIN" "$APP_DIR/blotwick"

# No settings file: both behaviour switches start on, so the window goes into the tray at once.
start_app
wait_tray_icon
wait_note_window
check "the first instance minimises itself" wait_for 10 is_unmapped "$NOTE"

options_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Blotwick - Options$' 2>/dev/null | head -n 1; }
has_options_window() { [ -n "$(options_window)" ]; }

# "Options" is the fourth entry of the tray menu (the separator is skipped).
open_tray_menu
xdotool key Down Down Down Return
check "Options shows the options window" wait_for 5 has_options_window
OPT=$(options_window)
check "the options window is 312 x 275" test "$(win_w "$OPT") $(win_h "$OPT")" = "312 275"
check "centred on the screen the first time" test "$(win_x "$OPT") $(win_y "$OPT")" = "484 374"
# Keys go where the pointer is when there is no window manager; a spot with no control under it.
point_at_options() { xdotool mousemove --sync --window "$OPT" 150 262; }
point_at_options

# From OK (first in the tab order): the pages, then "Minimize...", "Place the cursor...", Enable, Disable.
AUTOSTART="$XDG_CONFIG_HOME/autostart/Blotwick.desktop"
xdotool key Tab Tab Tab Tab space
check "Enable writes the autostart entry" wait_for 5 test -f "$AUTOSTART"
check "the entry names the program" grep -qx 'Name=Blotwick' "$AUTOSTART"
check "the entry starts the program's quoted path" \
    grep -qxF "Exec=\"$APP_DIR/blotwick\"" <(sed 's/\\\\\$/$/; s/%%/%/' "$AUTOSTART")
xdotool key Tab space
check "Disable removes the entry" wait_for 5 test ! -e "$AUTOSTART"
check "the options window is still open" is_viewable "$OPT"

# Back to "Place the cursor..." and untick it, leaving only "Minimize..." on; then to the "Hotkeys" page:
# show hotkey Ctrl+Alt+N, enabled.
xdotool key shift+Tab shift+Tab space
xdotool key shift+Tab shift+Tab Right Tab
xdotool key ctrl+alt+n
xdotool key Tab space
marker
check "nothing is saved before OK" test ! -e "$APP_DIR/settings.bwk" -a ! -e "$APP_DIR/data.bwk"
point_at_options

OLD_PID=$APP_PID
# Enter on a check box presses OK.
xdotool key Return
check "OK ends the running instance" wait_for 10 app_ended

new_instance() {
    local p
    for p in /proc/[0-9]*; do
        [ "${p#/proc/}" = "$OLD_PID" ] && continue
        if [ "$(readlink "$p/exe" 2>/dev/null)" = "$APP_DIR/blotwick" ]; then
            echo "${p#/proc/}"
            return 0
        fi
    done
    return 1
}
check "OK starts a new instance" wait_for 10 new_instance
APP_PID=$(new_instance)
E2E_PIDS+=("$APP_PID")
log "new instance, pid $APP_PID"

check "settings.bwk lists the keys in order with the new values" test "$(tr -d '\r' <"$APP_DIR/settings.bwk")" = "$(printf '%s\n' \
    '[settings]' font=Tahoma size=8 charset=1 fntclr=-16777208 bgclr=-16777211 minimize=1 cursormove=0 \
    hot1a=1 hot2a=0 hot1=49230 hot2=0)"
check "the note was saved" bash -c "head -c 19 \"\$1\" | grep -qx 'Welcome to Blotwick'" _ "$APP_DIR/data.bwk"

wait_tray_icon
wait_note_window
check "with only minimize on, the new instance minimises itself" wait_for 10 is_unmapped "$NOTE"
xdotool key ctrl+alt+n
check "the new show hotkey brings the note back" wait_for 5 is_viewable "$NOTE"
log "PASS"
