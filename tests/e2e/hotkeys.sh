#!/usr/bin/env bash
# The two system-wide hotkeys on a real (virtual) desktop: the show hotkey brings the note back from the
# tray (pointer move included), the hide hotkey hides and saves; both with NumLock on; a combination
# that is already taken (by the other hotkey or another program) has no effect and no message.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray

# Key codes as the settings file keeps them: Shift 0x2000, Ctrl 0x4000, Alt 0x8000, then the key.
CTRL_ALT_N=$((0xC000 + 0x4E))
CTRL_ALT_H=$((0xC000 + 0x48))
F9=$((0x78))
ALT_F9=$((0x8000 + 0x78))

settings() { # settings hot1a hot1 hot2a hot2
    printf '[settings]\r\nminimize=1\r\ncursormove=1\r\nhot1a=%s\r\nhot2a=%s\r\nhot1=%s\r\nhot2=%s\r\n' \
        "$1" "$3" "$2" "$4" >"$APP_DIR/settings.bwk"
}

# start_minimised : starts the program and waits until it has gone into the tray: its note window shown
# at start and hidden again. Unmapped alone proves nothing: the window is there a moment before it is
# first shown, and a key or click sent then meets a program still starting up.
start_minimised() {
    "$XPROBE" mapping 120 >"$E2E_TMP/mapping" &
    local watcher=$!
    E2E_PIDS+=($watcher)
    wait_for 5 grep -qx listening "$E2E_TMP/mapping" || fail "cannot watch the windows"
    start_app
    wait_tray_icon
    wait_for 15 bash -c "xdotool search --all --pid $APP_PID --name '^Blotwick\$' | grep -q ." ||
        fail "no note window"
    NOTE=$(xdotool search --all --pid "$APP_PID" --name '^Blotwick$' | head -n 1)
    check "the window minimises itself at start" wait_for 10 shown_and_hidden "$NOTE"
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
}
shown_and_hidden() { sed -n "/^map $1\$/,\$p" "$E2E_TMP/mapping" | grep -qx "unmap $1" && is_unmapped "$1"; }

stop_app() {
    kill -TERM "$APP_PID"
    wait_for 10 app_ended || fail "the program did not end"
}

# stays_unmapped : the window is still hidden once the program has handled a key that must have no
# effect (the marker comes after the key).
stays_unmapped() { marker && is_unmapped "$NOTE"; }
stays_viewable() { marker && is_viewable "$NOTE"; }
numlock_on() { xset q | grep -q 'Num Lock: *on'; }
no_error_box() { ! error_box >/dev/null; }
pointer_in_note() { pointer_is "$(($(win_x "$NOTE") + 10)) $(($(win_y "$NOTE") + 10))"; }

# --- Show Ctrl+Alt+N, hide Ctrl+Alt+H.
settings 1 "$CTRL_ALT_N" 1 "$CTRL_ALT_H"
printf 'hello' >"$APP_DIR/data.bwk"
start_minimised

xdotool mousemove 100 100
xdotool key shift+n
check "Ctrl+Alt+N leaves Shift+N to other programs" stays_unmapped
xdotool key ctrl+alt+n
check "the show hotkey brings the window back" wait_for 5 is_viewable "$NOTE"
check "and moves the pointer into it" wait_for 2 pointer_in_note

xdotool key --window "$NOTE" ctrl+End
xdotool type --window "$NOTE" --delay 5 " world"
xdotool key ctrl+alt+h
check "the hide hotkey hides the window" wait_for 5 is_unmapped "$NOTE"
check "and saves the note" wait_for 5 file_is "$APP_DIR/data.bwk" "hello world"

rm "$APP_DIR/data.bwk"
xdotool key ctrl+alt+h
check "the hide hotkey while hidden saves again" wait_for 5 file_is "$APP_DIR/data.bwk" "hello world"
check "and changes nothing on screen" is_unmapped "$NOTE"

xdotool key Num_Lock
check "NumLock is on" numlock_on
xdotool key ctrl+alt+n
check "the show hotkey works with NumLock on" wait_for 5 is_viewable "$NOTE"
xdotool key ctrl+alt+h
check "the hide hotkey works with NumLock on" wait_for 5 is_unmapped "$NOTE"
xdotool key Num_Lock
check "NumLock is off again" bash -c '! xset q | grep -q "Num Lock: *on"'

xdotool key ctrl+alt+n
check "shown" wait_for 5 is_viewable "$NOTE"
xdotool mousemove 50 50
xdotool key ctrl+alt+n
check "the show hotkey while shown moves the pointer into the window" wait_for 2 pointer_in_note
check "and keeps it shown" is_viewable "$NOTE"
check "no message was shown" no_error_box
stop_app

# --- Both hotkeys on the same combination: the show hotkey registers first and is the one that works.
settings 1 "$CTRL_ALT_N" 1 "$CTRL_ALT_N"
start_minimised
xdotool key ctrl+alt+n
check "the shared combination shows the window" wait_for 5 is_viewable "$NOTE"
xdotool key ctrl+alt+n
check "and never hides it" stays_viewable
check "the refused hide hotkey reports nothing" no_error_box
stop_app

# --- A combination another program holds: refused without a message, the program runs on.
mkfifo "$E2E_TMP/hold"
"$XPROBE" grab 0x6e ctrl alt <"$E2E_TMP/hold" >"$E2E_TMP/grab.out" &
HOLDER=$!
E2E_PIDS+=($HOLDER)
# The writer keeps the holder's input open; the program started later must not inherit that end.
sleep 600 >"$E2E_TMP/hold" &
WRITER=$!
E2E_PIDS+=($WRITER)
check "another program holds Ctrl+Alt+N" wait_for 5 grep -qx grabbed "$E2E_TMP/grab.out"
settings 1 "$CTRL_ALT_N" 1 "$CTRL_ALT_H"
start_minimised
xdotool key ctrl+alt+n
check "the taken show hotkey has no effect" stays_unmapped
check "and no message" no_error_box
check "the program runs on" app_running
click_tray_icon 1
check "the tray click still shows the window" wait_for 5 is_viewable "$NOTE"
xdotool key ctrl+alt+h
check "the hide hotkey still works" wait_for 5 is_unmapped "$NOTE"
kill "$WRITER" # the other program lets go
wait "$HOLDER" || true
xdotool key ctrl+alt+n
check "a refused hotkey stays without effect for the rest of the run" stays_unmapped
stop_app

# --- F9 alone registers as Shift+F9; Alt+F9 as Alt+F9.
settings 1 "$F9" 1 "$ALT_F9"
start_minimised
xdotool key F9
check "plain F9 is left to other programs" stays_unmapped
xdotool key shift+F9
check "F9 stored alone works as Shift+F9" wait_for 5 is_viewable "$NOTE"
xdotool key alt+F9
check "Alt+F9 hides" wait_for 5 is_unmapped "$NOTE"
stop_app

# --- The show hotkey switched on with no combination: nothing to register, nothing reported.
settings 1 0 0 0
start_minimised
xdotool key shift
check "Shift alone does nothing" stays_unmapped
check "an empty show hotkey reports nothing" no_error_box
check "the program runs on" app_running
click_tray_icon 1
check "the tray click shows the window" wait_for 5 is_viewable "$NOTE"
stop_app
log "PASS"
