#!/usr/bin/env bash
# How the program ends, where it is not asked through its own windows.
# The desktop session's requests, from a session manager of the tests' own (XSMP, as GNOME's, KDE's and
# Xfce's speak it to X11 programs): a "save yourself", which comes at the start of every logout, saves
# the note and nothing more, so when the user cancels the logout the program runs on with its hotkeys;
# "die" ends the program with the note saved, also while the note is hidden in the tray. A save that
# fails (a full disk at logout) stops the logout where the session manager lets the program ask the
# user, and the program's box says why; otherwise it goes to standard error, and either way the session
# manager gets its answer.
# The X server gone: the note, in a Windows code page, is saved on the way out in that code page.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray
SESSION_MANAGER_BIN=$(dirname "$BLOTWICK_BIN")/tests/e2e/sessionmanager

# Show Ctrl+Alt+N, hide Ctrl+Alt+H; the note stays shown at start.
printf '[settings]\r\nminimize=0\r\ncursormove=0\r\nhot1a=1\r\nhot1=%s\r\nhot2a=1\r\nhot2=%s\r\n' \
    $((0xC000 + 0x4E)) $((0xC000 + 0x48)) >"$APP_DIR/settings.bwk"

# start_session : a session manager for the next program, fed through a pipe; sets SESSION_MANAGER.
SM_RUN=0
start_session() {
    SM_RUN=$((SM_RUN + 1))
    SM_IN=$E2E_TMP/session$SM_RUN.in
    SM_OUT=$E2E_TMP/session$SM_RUN.out
    mkfifo "$SM_IN"
    "$SESSION_MANAGER_BIN" <"$SM_IN" >"$SM_OUT" 2>>"$E2E_TMP/session.err" &
    E2E_PIDS+=($!)
    exec 3>"$SM_IN"
    wait_for 5 grep -q '^SESSION_MANAGER=' "$SM_OUT" || fail "the session manager did not start"
    SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$SM_OUT")
    export SESSION_MANAGER
    log "session manager at $SESSION_MANAGER"
}
send() { echo "$1" >&3; }
# said EVENT [COUNT] : the session manager has reported the event (at least COUNT times).
said() { [ "$(grep -c "^$1\$" "$SM_OUT")" -ge "${2:-1}" ]; }
note_is() { [ "$(cat "$APP_DIR/data.bwk" 2>/dev/null)" = "$1" ]; }
typed() { # typed TEXT : types at the end of the shown note
    xdotool mousemove --window "$NOTE" 100 60 click 1
    xdotool key ctrl+End
    xdotool type --delay 5 "$1"
}
no_error_box() { ! error_box >/dev/null; }
exit_status() {
    APP_STATUS=0
    wait "$APP_PID" 2>/dev/null || APP_STATUS=$?
}

# ---- A logout that the user cancels: the note is saved, and the program runs on with its hotkeys.
printf 'old note' >"$APP_DIR/data.bwk"
start_session
start_app
wait_note_window
wait_tray_icon
check "the program joins the session" wait_for 10 said registered
check "the note is shown" wait_for 5 is_viewable "$NOTE"
typed " one"
marker
send save
check "the program answers the save request" wait_for 10 said "save-yourself-done 1"
check "and has saved the note" note_is "old note one"
send cancel
# (No marker here: a second right click on the tray icon this soon would make a double click.)
xdotool key ctrl+alt+h
check "after the cancelled logout the hide hotkey still hides the note" wait_for 5 is_unmapped "$NOTE"
xdotool key ctrl+alt+n
check "and the show hotkey still shows it" wait_for 5 is_viewable "$NOTE"
check "the program runs on" app_running

# ---- The logout goes ahead while the note is hidden in the tray: "die" saves and ends the program.
typed " two"
xdotool key Escape
check "Esc hides the note" wait_for 5 is_unmapped "$NOTE"
check "and saves it" wait_for 5 note_is "old note one two"
send save
check "the program answers the second save request" wait_for 10 said "save-yourself-done 1" 2
# What the die must save is gone from the disk behind the program's back.
rm "$APP_DIR/data.bwk"
send die
check "the program ends when the session dies" wait_for 15 app_ended
exit_status
check "normally (status $APP_STATUS)" test "$APP_STATUS" = 0
check "with the note saved" note_is "old note one two"
check "having closed its session connection" wait_for 5 said closed

# ---- The same with the note shown.
start_session
start_app
wait_note_window
wait_tray_icon
check "the program joins the new session" wait_for 10 said registered
check "the note is shown" wait_for 5 is_viewable "$NOTE"
send save
check "the program answers the save request" wait_for 10 said "save-yourself-done 1"
typed " three"
marker
send die
check "the program ends when the session dies" wait_for 15 app_ended
exit_status
check "normally (status $APP_STATUS)" test "$APP_STATUS" = 0
check "with what was typed after the save request" note_is "old note one two three"

# ---- A save request that cannot be met: the note file is a folder.
rm "$APP_DIR/data.bwk"
mkdir "$APP_DIR/data.bwk"
start_session
start_app
wait_note_window
wait_tray_icon
check "the program joins the third session" wait_for 10 said registered
typed " four"
marker
send "save none"
check "a failed save answers a session manager that allows no questions" \
    wait_for 10 said "save-yourself-done 1"
check "without a message box" no_error_box
check "and says why on standard error" grep -q "^Blotwick: Cannot create file .*data.bwk" "$APP_LOG"
send cancel
send save
check "where questions are allowed, the program asks to interact" wait_for 10 said interact-request
check "and shows the failure" wait_for 10 error_box
check "the session manager waits meanwhile" test "$(grep -c '^save-yourself-done' "$SM_OUT")" = 1
box=$(error_box)
xdotool mousemove --window "$box" 20 20
xdotool key Return
check "the box goes with Return" wait_for 5 bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable"
check "then the program is done interacting, and cancels the logout" wait_for 10 said "interact-done cancel"
check "and answers that the save failed" wait_for 10 said "save-yourself-done 0"
send cancel
rmdir "$APP_DIR/data.bwk"
kill -TERM "$APP_PID"
check "SIGTERM ends the program" wait_for 15 app_ended
# (The note file was a folder at start, so the note began with the welcome text.)
check "with the note saved" test "$(tail -c 5 "$APP_DIR/data.bwk")" = " four"

# ---- The X server gone (last: the display goes with it). Qt ends the program with exit(); the note,
# read in Windows-1251 (the settings' Cyrillic character set), is written on the way out in
# Windows-1251, not as UTF-8.
unset SESSION_MANAGER
printf '[settings]\r\nminimize=0\r\ncursormove=0\r\ncharset=204\r\n' >"$APP_DIR/settings.bwk"
printf '\xc6\xf3\xea' >"$APP_DIR/data.bwk"
whole_stacks_from_here
start_app
wait_note_window
wait_tray_icon
check "the note is shown" wait_for 5 is_viewable "$NOTE"
typed "!"
marker
kill -KILL "${E2E_PIDS[0]}"
log "killed the X server"
check "the program ends without its X server" wait_for 20 app_ended
check "what was typed is saved in the note's code page" hex_is "$APP_DIR/data.bwk" c6f3ea21
log "PASS"
