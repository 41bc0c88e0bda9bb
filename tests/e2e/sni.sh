#!/usr/bin/env bash
# The tray through StatusNotifierItem: with a watcher and host of ours on a private session bus, the
# program's icon, click, hint and menu go over D-Bus. The menu's shortcuts are shortcut properties, not
# text after a tab, and pressing them in the open menu runs nothing (on the XEmbed path, where the menu
# pops up).
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
HOST="/usr/bin/python3 $E2E_DIR/sni_host.py"

# Key codes as the settings file keeps them: Ctrl+Alt+N shows, Ctrl+Alt+H hides.
printf '[settings]\r\nminimize=1\r\ncursormove=0\r\nhot1a=1\r\nhot2a=1\r\nhot1=%s\r\nhot2=%s\r\n' \
    $((0xC04E)) $((0xC048)) >"$APP_DIR/settings.bwk"
printf 'hello' >"$APP_DIR/data.bwk"

dbus-daemon --session --nofork --print-address=3 3>"$E2E_TMP/bus" >"$E2E_TMP/dbus.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 test -s "$E2E_TMP/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
SNI_LOG="$E2E_TMP/sni.log"
$HOST serve "$SNI_LOG" 2>"$E2E_TMP/sni-host.err" &
SNI_PID=$!
E2E_PIDS+=($SNI_PID)
wait_for 10 grep -qx ready "$SNI_LOG" || fail "the watcher did not start"

hint() { echo "Blotwick remembering $1 characters."; }
# (Pipes read the helper's whole output: with pipefail, a reader that stops early fails the pipe.)
tooltip_title() { $HOST property ToolTip 2>/dev/null | sed -n 1p; }
tooltip_is() { [ "$(tooltip_title)" = "$1" ]; }
tooltip_is_not() { [ "$(tooltip_title)" != "$1" ]; }
tooltip_signals() { grep -c '^signal NewToolTip' "$SNI_LOG" || true; }
logged() { grep -qxF "$1" "$SNI_LOG"; }
visible_window() { [ -n "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null)" ]; }
no_window() { ! visible_window "$1"; }
menu_closed() { ! menu_window >/dev/null; }
focus_note() { xdotool windowfocus --sync "$NOTE" 2>/dev/null; }

start_app
check "the icon registers with the watcher" wait_for 15 grep -q '^registered ' "$SNI_LOG"
check "as one item" test "$($HOST items | wc -l)" = 1
$HOST property IconPixmap >"$E2E_TMP/pictures.txt"
check "with its pictures (22 x 22 among them)" grep -qx 22x22 "$E2E_TMP/pictures.txt"
check "none of them empty" bash -c "! grep -q empty '$E2E_TMP/pictures.txt'"
wait_note_window
check "the start-up minimise hides the note into this tray" wait_for 10 is_unmapped "$NOTE"

# --- A left click, as a host passes it on.
$HOST activate
check "Activate shows the note" wait_for 5 is_viewable "$NOTE"

# --- The hint: in the tooltip's title, sent again only when its text changes.
check "the tooltip carries the hint" wait_for 5 tooltip_is "$(hint 5)"
check "announced with NewToolTip" wait_for 5 logged "signal NewToolTip $(hint 5)"
before=$(tooltip_signals)
# The hint is refreshed once a second; nothing outside shows a refresh that changes nothing, so give
# it two and a half refreshes, then change the note as the marker that the refreshes have run.
sleep 2.5
focus_note
xdotool key ctrl+End
xdotool type '!'
check "a changed note changes the tooltip" wait_for 5 tooltip_is "$(hint 6)"
check "announced once" wait_for 5 logged "signal NewToolTip $(hint 6)"
check "no NewToolTip while the text stayed the same" test "$(tooltip_signals)" = $((before + 1))

# --- The menu a host draws: items in order, the shortcuts as shortcut properties.
$HOST menu | cut -d'|' -f2- >"$E2E_TMP/menu.txt"
cat >"$E2E_TMP/menu.expected" <<'EOF'
standard|Save as...||enabled|visible
separator|||enabled|visible
standard|Exit|Alt+F4|enabled|visible
standard|Options|Alt+O|enabled|visible
standard|About|Alt+A|enabled|visible
EOF
check "the exported menu holds the items in order, shortcuts apart from the captions" \
    diff -u "$E2E_TMP/menu.expected" "$E2E_TMP/menu.txt"

# The keys belong to whatever has the focus, here the note: Alt+O and Alt+A are the note window's own
# keys (the keyboard test covers them); Alt+F4, with no window manager to close the window, does
# nothing. The hide hotkey after it is the marker that it has been handled.
focus_note
xdotool key alt+F4
xdotool key ctrl+alt+h
check "the hide hotkey after the shortcut hides the note" wait_for 5 is_unmapped "$NOTE"
check "Alt+F4 did not end the program" app_running
$HOST activate
check "shown again" wait_for 5 is_viewable "$NOTE"
shown_hint=$(tooltip_title)
focus_note
xdotool key ctrl+End
xdotool type '?'
check "typed on" wait_for 5 tooltip_is_not "$shown_hint"

$HOST click About
check "the host's click on About opens the about window" wait_for 5 visible_window "Blotwick - About"
check "and nothing else" no_window "Blotwick - Options"
$HOST click Exit
check "the host's click on Exit ends the program" wait_for 10 app_ended
check "having saved the note" test "$(tail -c 1 "$APP_DIR/data.bwk")" = '?'
check "and the item is gone from the watcher" wait_for 5 grep -q '^unregistered ' "$SNI_LOG"

# --- The same menu on the XEmbed path (no watcher): it pops up, and the shortcuts still run nothing.
kill "$SNI_PID"
wait_for 5 bash -c "! kill -0 $SNI_PID 2>/dev/null" || fail "the watcher did not end"
start_tray
start_app
wait_tray_icon
wait_note_window
check "minimised into the XEmbed tray" wait_for 10 is_unmapped "$NOTE"
click_tray_icon 1
check "shown by a click" wait_for 5 is_viewable "$NOTE"
open_tray_menu
xdotool key alt+o alt+a alt+F4
xdotool key Escape
check "Esc closes the menu" wait_for 5 menu_closed
# The hide hotkey is the marker: the keys before it have been handled once it has hidden the note.
xdotool key ctrl+alt+h
check "the hide hotkey after them hides the note" wait_for 5 is_unmapped "$NOTE"
check "Alt+O in the open menu did not open the options" no_window "Blotwick - Options"
check "Alt+A in the open menu did not open the about window" no_window "Blotwick - About"
check "Alt+F4 in the open menu did not end the program" app_running
log "PASS"
