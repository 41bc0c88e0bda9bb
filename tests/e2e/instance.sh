#!/usr/bin/env bash
# One note, one program: a second start of the same program folder shows the running note (from the tray
# too, with the focus and the launcher's start-up id) and ends without a window or a write; the OK
# restart and a failed one leave exactly one instance holding the folder; a killed instance does not
# block the next start; two folders run side by side; starts at the same moment leave one instance.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray
start_wm

printf '[settings]\r\nminimize=0\r\ncursormove=0\r\n' >"$APP_DIR/settings.bwk"
SETTINGS_BEFORE=$(hex_of "$APP_DIR/settings.bwk")

# The processes running the program file of a folder, one PID a line.
instances_of() {
    local p stat
    for p in /proc/[0-9]*; do
        [ "$p/exe" -ef "$1/blotwick" ] 2>/dev/null || continue
        read -r stat <"$p/stat" 2>/dev/null || continue
        stat=${stat##*) }
        [ "${stat%% *}" != Z ] && echo "${p#/proc/}"
    done
    return 0
}
count_is() { [ "$(instances_of "$1" | wc -l)" = "$2" ]; }

# Note windows of any process on the display.
note_windows() {
    local w
    for w in $(xdotool search --all --onlyvisible --name '^Blotwick$' 2>/dev/null || true); do
        if [ "$(win_w "$w")" = 281 ] && [ "$(win_h "$w")" = 153 ]; then echo "$w"; fi
    done
}
note_windows_are() { [ "$(note_windows | wc -l)" = "$1" ]; }
one_instance_one_window() { count_is "$APP_DIR" 1 && note_windows_are 1; }
ended() { ! kill -0 "$1" 2>/dev/null; }
socket_left() { find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'blotwick-*' | grep -q .; }
no_error_box() { ! error_box; }
has_no_startup_id() { xprop -id "$1" _NET_STARTUP_ID | grep -q 'not found'; }

# second_start DIR [ID] : starts the program of DIR once more (with a start-up id when given) and
# waits for it to end; SECOND_RC holds its exit status.
second_start() {
    SECOND_RC=0
    (cd "$E2E_TMP" && DESKTOP_STARTUP_ID="${2:-}" exec timeout 60 "$1/blotwick" >>"$APP_LOG" 2>&1) || SECOND_RC=$?
    log "second start in $1 ended with $SECOND_RC"
}

# A window of another program holds the focus.
xmessage -geometry 300x80+100+100 -name holder 'another program' &
HOLDER_PID=$!
E2E_PIDS+=("$HOLDER_PID")
wait_for 10 xdotool search --pid "$HOLDER_PID" --name holder || fail "the other program did not start"
HOLDER=$(xdotool search --pid "$HOLDER_PID" --name holder | head -n 1)
focus_holder() {
    xdotool windowactivate --sync "$HOLDER" >/dev/null 2>&1 || true
    wait_for 5 active_is "$HOLDER" || fail "the other program did not get the focus"
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

start_app
wait_tray_icon
wait_note_window
FIRST_PID=$APP_PID
check "the note window is shown" wait_for 10 is_viewable "$NOTE"

# -- A second start while the note is on screen behind another window.
focus_holder
START_TIME=$("$XPROBE" time now)
STARTUP_ID="blotwick-e2e-$$_TIME$START_TIME"
"$XPROBE" startupinfo 20 >"$E2E_TMP/startupinfo" &
E2E_PIDS+=($!)
wait_for 5 grep -qx listening "$E2E_TMP/startupinfo" || fail "the start-up message listener did not start"
# The program sets the id and removes it again at once where the note is on screen already: a watcher
# that reads the property when told of the change (xprop -spy) finds it gone; this one sees the request.
"$XPROBE" setproperty _NET_STARTUP_ID >"$E2E_TMP/startupid" &
E2E_PIDS+=($!)
wait_for 5 grep -qx listening "$E2E_TMP/startupid" || fail "cannot watch the note window's start-up id"
second_start "$APP_DIR" "$STARTUP_ID"
check "the second start ends at once, successfully" test "$SECOND_RC" = 0
check "one instance runs" count_is "$APP_DIR" 1
check "it is the first one" test "$(instances_of "$APP_DIR")" = "$FIRST_PID"
check "one note window" note_windows_are 1
check "the note gets the focus" wait_for 5 active_is "$NOTE"
check "the start-up feedback is ended" wait_for 5 grep -qxF "remove: ID=$STARTUP_ID" "$E2E_TMP/startupinfo"
check "the note window was shown for that start" wait_for 5 grep -qxF "$NOTE \"$STARTUP_ID\"" "$E2E_TMP/startupid"
check "and the id does not stay on it for later showings" wait_for 5 has_no_startup_id "$NOTE"
check "nothing was written" test ! -e "$APP_DIR/data.bwk" -a "$(hex_of "$APP_DIR/settings.bwk")" = "$SETTINGS_BEFORE"

# -- A second start while the note is hidden in the tray.
xdotool key Escape
check "Esc hides the note into the tray" wait_for 5 is_unmapped "$NOTE"
check "and saves it" wait_for 5 test -s "$APP_DIR/data.bwk"
NOTE_BEFORE=$(hex_of "$APP_DIR/data.bwk")
focus_holder
second_start "$APP_DIR"
check "the second start ends successfully" test "$SECOND_RC" = 0
check "the note comes back from the tray" wait_for 5 is_viewable "$NOTE"
check "with the focus" wait_for 5 active_is "$NOTE"
check "still one instance and one note window" one_instance_one_window
check "the note on disk is untouched" test "$(hex_of "$APP_DIR/data.bwk")" = "$NOTE_BEFORE"

# -- The OK restart hands the folder to the new instance.
options_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Blotwick - Options$' 2>/dev/null | head -n 1; }
has_options_window() { [ -n "$(options_window)" ]; }
press_ok() {
    open_tray_menu
    xdotool key Down Down Down Return
    wait_for 5 has_options_window || fail "the options window did not open"
    local opt
    opt=$(options_window)
    xdotool windowactivate --sync "$opt" >/dev/null 2>&1 || true
    xdotool key Return # OK has the focus first
}
press_ok
check "OK ends the first instance" wait_for 10 ended "$FIRST_PID"
check "and one new instance runs" wait_for 10 count_is "$APP_DIR" 1
APP_PID=$(instances_of "$APP_DIR")
E2E_PIDS+=("$APP_PID")
log "new instance, pid $APP_PID"
wait_tray_icon
wait_note_window
second_start "$APP_DIR"
check "a later start hands over to the new instance" test "$SECOND_RC" = 0
check "which is still the only one" test "$(instances_of "$APP_DIR")" = "$APP_PID"

# -- An OK restart that cannot start the new instance keeps the folder claimed.
chmod a-x "$APP_DIR/blotwick"
press_ok
check "the failed start is reported" wait_for 10 error_box
chmod u+x "$APP_DIR/blotwick"
xdotool windowactivate --sync "$(error_box)" >/dev/null 2>&1 || true
xdotool key Return
check "the error box closes" wait_for 5 no_error_box
second_start "$APP_DIR"
check "the instance took its claim back: a later start hands over to it" test "$SECOND_RC" = 0
check "and the instance is still the only one" test "$(instances_of "$APP_DIR")" = "$APP_PID"

# -- A killed instance leaves its socket behind; the next start takes it over.
kill -KILL "$APP_PID"
wait_for 5 app_ended || fail "the instance did not die"
check "the dead instance's socket is still there" socket_left
start_app
wait_note_window
# It decides before it builds its windows: showing its note means it took the folder.
check "the next start runs and shows its note" wait_for 5 is_viewable "$NOTE"
second_start "$APP_DIR"
check "a later start hands over to it" test "$SECOND_RC" = 0
check "one instance" test "$(instances_of "$APP_DIR")" = "$APP_PID"

# -- A copy in another folder is another note: both run.
OTHER_DIR="$E2E_TMP/other"
mkdir -p "$OTHER_DIR"
cp "$BLOTWICK_BIN" "$OTHER_DIR/blotwick"
printf '[settings]\r\nminimize=0\r\ncursormove=0\r\n' >"$OTHER_DIR/settings.bwk"
(cd "$E2E_TMP" && exec "$OTHER_DIR/blotwick" >>"$APP_LOG" 2>&1) &
OTHER_PID=$!
E2E_PIDS+=("$OTHER_PID")
check "the other folder's instance runs beside the first" wait_for 15 note_windows_are 2
check "both processes run" kill -0 "$APP_PID" "$OTHER_PID"
second_start "$OTHER_DIR"
check "a second start of the other folder hands over to its own instance" test "$SECOND_RC" = 0
check "the first folder keeps its one instance" count_is "$APP_DIR" 1
check "the other folder keeps its one instance" count_is "$OTHER_DIR" 1
kill "$OTHER_PID" "$APP_PID"
wait_for 10 count_is "$APP_DIR" 0 || fail "the first instance did not end"
wait_for 10 count_is "$OTHER_DIR" 0 || fail "the other instance did not end"

# -- Starts at the same moment: exactly one stays.
for _ in 1 2 3 4; do
    (cd "$E2E_TMP" && exec "$APP_DIR/blotwick" >>"$APP_LOG" 2>&1) &
    E2E_PIDS+=($!)
done
check "one instance shows its note" wait_for 15 note_windows_are 1
check "the other starts end" wait_for 15 count_is "$APP_DIR" 1
check "one instance and one note window remain" one_instance_one_window

# -- Where no claim can be made (no usable runtime folder, and a fallback folder that other users may
# write into), the program says so and ends, without a window and without writing the note.
NOCLAIM_DIR="$E2E_TMP/noclaim"
mkdir -p "$NOCLAIM_DIR" "$E2E_TMP/shared-cache/blotwick"
chmod 0777 "$E2E_TMP/shared-cache/blotwick"
cp "$BLOTWICK_BIN" "$NOCLAIM_DIR/blotwick"
printf '[settings]\r\nminimize=0\r\ncursormove=0\r\n' >"$NOCLAIM_DIR/settings.bwk"
NOCLAIM_RC=0
(cd "$E2E_TMP" && exec env -u XDG_RUNTIME_DIR XDG_CACHE_HOME="$E2E_TMP/shared-cache" timeout 60 \
    "$NOCLAIM_DIR/blotwick" >"$E2E_TMP/noclaim.log" 2>&1) || NOCLAIM_RC=$?
cat "$E2E_TMP/noclaim.log" >>"$APP_LOG"
check "a start without a claim ends with an error status" test "$NOCLAIM_RC" = 1
check "it says why on standard error" grep -q "cannot claim the note of $NOCLAIM_DIR/" "$E2E_TMP/noclaim.log"
check "it wrote no note" test ! -e "$NOCLAIM_DIR/data.bwk"
check "it opened no window" note_windows_are 1
check "it left nothing in the shared folder" test -z "$(ls -A "$E2E_TMP/shared-cache/blotwick")"
