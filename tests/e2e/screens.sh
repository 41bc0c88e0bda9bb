#!/usr/bin/env bash
# The note keeps to the bottom-right corner when the screen changes size, shown or hidden: on Xorg with
# the dummy video driver (Xvfb's screen has one fixed size), once without a window manager, where a note
# left outside a smaller screen stays outside, and once each under metacity and openbox, which pull such
# windows onto the screen themselves. A second screen that becomes the primary one takes the note along.
. "$(dirname "$0")/lib.sh"
e2e_prepare "$1"
vd_start_xorg "$E2E_TMP" "$E2E_DIR/xorg-dummy.conf" || fail "Xorg with the dummy driver did not start"
E2E_PIDS+=("$VD_XVFB_PID")
log "display $DISPLAY (Xorg)"
start_tray

# Show Ctrl+Alt+N, hide Ctrl+Alt+H; the note stays shown at start and the pointer stays where it is.
printf '[settings]\r\nminimize=0\r\ncursormove=0\r\nhot1a=1\r\nhot1=%s\r\nhot2a=1\r\nhot2=%s\r\n' \
    $((0xC000 + 0x4E)) $((0xC000 + 0x48)) >"$APP_DIR/settings.bwk"

root_is() { xdpyinfo | grep -q "dimensions: *$1 pixels"; }
note_at() { [ "$(win_x "$NOTE") $(win_y "$NOTE")" = "$1" ]; }

# screen WxH : switches the screen to that mode and waits until the server reports the new size.
screen() {
    xrandr -s "$1" || fail "xrandr could not switch to $1"
    wait_for 5 root_is "$1" || fail "the screen did not become $1"
    log "screen $1"
}

# settled_at "X Y" : the note comes to rest there: it stays there a second (twice the time the program
# gives a window manager to settle), within the usual deadline.
settled_at() {
    local deadline=$((SECONDS + 5 * ${E2E_WAIT_SCALE:-3})) since=""
    while [ $SECONDS -lt $deadline ]; do
        if note_at "$1"; then
            since=${since:-$(date +%s%N)}
            [ $(($(date +%s%N) - since)) -ge 1000000000 ] && return 0
        else
            since=""
        fi
        sleep 0.05
    done
    return 1
}

# run LABEL : the screen changes under the note, hidden and shown.
run() {
    local label=$1
    screen 1920x1080
    start_app
    wait_note_window
    check "$label: shown at start" wait_for 5 is_viewable "$NOTE"
    check "$label: at the bottom-right of 1920x1080" settled_at "1636 897"

    xdotool key ctrl+alt+h
    check "$label: the hide hotkey hides the note" wait_for 5 is_unmapped "$NOTE"
    screen 1280x1024
    xdotool key ctrl+alt+n
    check "$label: the show hotkey shows it again" wait_for 5 is_viewable "$NOTE"
    check "$label: at the bottom-right of 1280x1024" settled_at "996 841"

    screen 1024x768
    check "$label: while shown, at the bottom-right of 1024x768" settled_at "740 585"
    screen 1920x1080
    check "$label: back at the bottom-right of 1920x1080" settled_at "1636 897"

    # A second screen, to the right, becomes the primary one, and gives that back.
    xrandr --fb 2944x1080 --output DUMMY1 --mode 1024x768 --pos 1920x0 --primary ||
        fail "xrandr could not add a second screen"
    check "$label: at the bottom-right of the new primary screen" settled_at "2660 585"
    xrandr --output DUMMY0 --primary || fail "xrandr could not make the first screen primary"
    check "$label: at the bottom-right of the first screen again" settled_at "1636 897"
    xrandr --output DUMMY1 --off --fb 1920x1080 || fail "xrandr could not remove the second screen"
    wait_for 5 root_is 1920x1080 || fail "the second screen did not go"

    kill -TERM "$APP_PID"
    wait_for 10 app_ended || fail "the program did not end"
}

# The second screen's size.
xrandr --addmode DUMMY1 1024x768 || fail "xrandr could not give the second output a mode"
run "no window manager"
for wm in metacity openbox; do
    vd_start_wm "$wm" || fail "$wm did not start"
    E2E_PIDS+=("$VD_WM_PID")
    run "$wm"
    kill "$VD_WM_PID"
    wait_for 5 vd_ended "$VD_WM_PID" || fail "$wm did not end"
done
log "PASS"
