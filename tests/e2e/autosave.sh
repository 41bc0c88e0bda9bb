#!/usr/bin/env bash
# The note saves itself shortly after typing pauses: a program killed outright (SIGKILL, a crash, a
# power cut) keeps what was typed up to two seconds before.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray

printf '[settings]\r\nminimize=0\r\ncursormove=0\r\n' >"$APP_DIR/settings.bwk"
printf 'before' >"$APP_DIR/data.bwk"
start_app
wait_note_window
check "the note is shown" wait_for 10 is_viewable "$NOTE"
check "starting writes nothing" test "$(cat "$APP_DIR/data.bwk")" = before

xdotool mousemove --window "$NOTE" 100 60 click 1
xdotool key ctrl+End
xdotool type --delay 30 ' and typed'
check "typing does not save at every key" test "$(cat "$APP_DIR/data.bwk")" = before
# The promise is about time: two seconds after the last key the note is on disk, so this waits the
# promised time (and one second to spare) rather than for the file.
sleep 3
kill -KILL "$APP_PID"
wait_for 5 bash -c "! kill -0 $APP_PID" || fail "the program did not die"
check "the text typed before the kill is in data.bwk" test "$(cat "$APP_DIR/data.bwk")" = "before and typed"
check "no temporary file is left beside it" test "$(ls -A "$APP_DIR" | sort | tr '\n' ' ')" = "blotwick data.bwk settings.bwk "
log "PASS"
