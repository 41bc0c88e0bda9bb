#!/usr/bin/env bash
# The program against a hostile desktop: its tray host killed and restarted while the note is in the
# tray, data.bwk replaced by a folder, a read-only program folder, a full disk (for the note and the
# autostart entry), and the X server gone.
# Whatever happens, the note file is never left half written, a refused save says so and keeps the
# program running, and the program never ends in a crash.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
# The read-only case runs the program as an ordinary user, who must reach its folder.
chmod 0755 "$E2E_TMP"

# Sanitizer reports (when the program is built with them) go to files here, named after the program
# that wrote them, and the program's are checked after every run.
REPORTS=$E2E_TMP/reports
mkdir -p -m 1777 "$REPORTS"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$REPORTS/asan:log_exe_name=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$REPORTS/ubsan:log_exe_name=1"

MOUNTED=""
faults_cleanup() {
    local rc=$?
    set +e
    if [ -n "$MOUNTED" ]; then
        [ -n "$APP_PID" ] && kill -KILL "$APP_PID" 2>/dev/null
        wait_for 5 app_ended
        umount "$MOUNTED" 2>/dev/null || umount -l "$MOUNTED"
    fi
    (exit $rc)
    e2e_cleanup
}
trap faults_cleanup EXIT

# A folder of its own for the program, with its settings: the window stays shown at start.
fresh_app_dir() {
    APP_DIR=$1
    mkdir -p "$APP_DIR"
    cp "$BLOTWICK_BIN" "$APP_DIR/blotwick"
    printf '[settings]\r\nminimize=0\r\ncursormove=0\r\n' >"$APP_DIR/settings.bwk"
}

# start_app_as USER : as start_app, with the rights of another user; core files allowed, so that a crash
# would leave one beside the log.
start_app_as() {
    local user=$1
    if [ -z "$user" ]; then
        (ulimit -c unlimited 2>/dev/null; cd "$E2E_TMP" && exec "$APP_DIR/blotwick" >>"$APP_LOG" 2>&1) &
    else
        local home=$E2E_TMP/home-$user
        mkdir -p -m 0700 "$home/runtime"
        chown -R "$user" "$home"
        (ulimit -c unlimited 2>/dev/null; cd "$E2E_TMP" && exec setpriv --reuid="$user" --regid="$(id -g "$user")" \
            --clear-groups env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
            "$APP_DIR/blotwick" >>"$APP_LOG" 2>&1) &
    fi
    APP_PID=$!
    E2E_PIDS+=($APP_PID)
    log "started blotwick${user:+ as $user}, pid $APP_PID"
}

# Ends the program with SIGTERM (it saves first) and sets APP_STATUS to its exit status.
end_app() {
    kill -TERM "$APP_PID"
    wait_for 15 app_ended || fail "the program did not end on SIGTERM"
    APP_STATUS=0
    wait "$APP_PID" 2>/dev/null || APP_STATUS=$?
}

no_sanitizer_report() { ! compgen -G "$REPORTS/*.blotwick.*" >/dev/null; }
check_no_reports() {
    if ! no_sanitizer_report; then
        cat "$REPORTS"/*.blotwick.* | head -n 80
        fail "the program left a sanitizer report"
    fi
    log "ok: no sanitizer report"
}

dismiss_error_box() {
    local box
    box=$(error_box) || fail "no error box to dismiss"
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$box" 20 20
    xdotool key Return
    check "the error box goes with Return" wait_for 5 bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable"
}

# Shows the note from the tray, adds text at its end and hides it with Esc (which saves).
type_and_hide() {
    if ! is_viewable "$NOTE"; then
        click_tray_icon 1
        check "the tray click shows the note" wait_for 5 is_viewable "$NOTE"
    fi
    xdotool mousemove --window "$NOTE" 100 60 click 1
    xdotool key ctrl+End
    xdotool type --delay 5 "$1"
    xdotool key Escape
    check "Esc hides the note" wait_for 5 is_unmapped "$NOTE"
}

no_error_box() { ! error_box >/dev/null; }
folder_holds() { [ "$(cd "$APP_DIR" && ls -A | tr '\n' ' ')" = "$1" ]; }
options_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Blotwick - Options$' 2>/dev/null | head -n 1 | grep .; }

start_tray

# ---- The tray host killed and restarted while the note is in the tray.
APP_DIR=$E2E_TMP/app
printf '[settings]\r\nminimize=1\r\ncursormove=0\r\n' >"$APP_DIR/settings.bwk"
start_app_as ""
wait_tray_icon
wait_for 10 note_window || fail "no note window"
NOTE=$(note_window)
check "the note goes into the tray at start" wait_for 10 is_unmapped "$NOTE"
stop_tray
check "the program outlives its tray host" app_running
check "the note stays in the tray meanwhile" is_unmapped "$NOTE"
start_tray
wait_tray_icon
check "the icon is embedded in the new tray host" test -n "$ICON"
click_tray_icon 1
check "a click on the new icon brings the note back" wait_for 5 is_viewable "$NOTE"
type_and_hide "tray"
check "Esc saved the note" wait_for 5 grep -q tray "$APP_DIR/data.bwk"
end_app
check "SIGTERM ended the program normally" test "$APP_STATUS" = 0
check_no_reports

# ---- data.bwk is a folder: nothing loads, a save is refused and the folder is left alone.
fresh_app_dir "$E2E_TMP/folder-note"
mkdir "$APP_DIR/data.bwk"
printf 'keep me' >"$APP_DIR/data.bwk/inside"
start_app_as ""
wait_note_window
wait_tray_icon
check "the program starts with a folder for a note" wait_for 5 is_viewable "$NOTE"
type_and_hide "lost?"
check "the refused save is reported" wait_for 10 error_box
check "the folder is still a folder" test -d "$APP_DIR/data.bwk"
check "with its file untouched" test "$(cat "$APP_DIR/data.bwk/inside")" = "keep me"
check "no stray files beside it" folder_holds "blotwick data.bwk settings.bwk "
dismiss_error_box
check "the program keeps running" app_running
# Once the folder is gone the same note saves: nothing typed was dropped.
rm -r "$APP_DIR/data.bwk"
type_and_hide "!"
check "the next save writes the note" wait_for 5 grep -q 'lost?!' "$APP_DIR/data.bwk"
end_app
check "SIGTERM ended the program normally" test "$APP_STATUS" = 0
check_no_reports

# ---- A read-only program folder keeps the note in the user's data folder. Where that folder too refuses
# new files, the save is refused and the old note stays whole; a note file that is itself writable is
# written in place.
fresh_app_dir "$E2E_TMP/read-only"
RUN_AS=""
if [ "$(id -u)" = 0 ]; then
    # Root writes anywhere: the program runs as an ordinary user for whom the folders are read-only.
    if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
        RUN_AS=nobody
    else
        log "SKIP read-only folder: running as root without setpriv or a user 'nobody' to drop to"
    fi
fi
if [ "$(id -u)" != 0 ] || [ -n "$RUN_AS" ]; then
    if [ -n "$RUN_AS" ]; then NOTE_DIR=$E2E_TMP/home-$RUN_AS/.local/share/blotwick; else NOTE_DIR=$HOME/.local/share/blotwick; fi
    mkdir -p "$NOTE_DIR"
    mv "$APP_DIR/settings.bwk" "$NOTE_DIR/settings.bwk"
    printf 'old note' >"$NOTE_DIR/data.bwk"
    # The user owns the note's folder (start_app_as hands the home over), so the modes alone refuse.
    chmod 0644 "$NOTE_DIR/settings.bwk"
    chmod 0444 "$NOTE_DIR/data.bwk"
    chmod 0555 "$APP_DIR" "$NOTE_DIR"
    start_app_as "$RUN_AS"
    wait_note_window
    wait_tray_icon
    check "the program starts in a read-only folder" wait_for 5 is_viewable "$NOTE"
    type_and_hide "!"
    check "the refused save is reported" wait_for 10 error_box
    check "the old note is whole" hex_is "$NOTE_DIR/data.bwk" "$(printf 'old note' | od -An -tx1 | tr -d ' \n')"
    check "no stray files in the note's folder" test "$(ls -A "$NOTE_DIR" | tr '\n' ' ')" = "data.bwk settings.bwk "
    check "nothing in the program's folder" folder_holds "blotwick "
    dismiss_error_box
    check "the program keeps running" app_running
    chmod 0666 "$NOTE_DIR/data.bwk"
    type_and_hide "?"
    check "a writable note file in a read-only folder is written in place" \
        wait_for 5 file_is "$NOTE_DIR/data.bwk" "old note!?"
    check "without an error" no_error_box
    end_app
    check "SIGTERM ended the program normally" test "$APP_STATUS" = 0
    check_no_reports
    chmod 0755 "$APP_DIR" "$NOTE_DIR"
fi

# ---- A full disk: the program's folder on a small file system of its own, filled up.
if [ "$(id -u)" != 0 ]; then
    log "SKIP full disk: mounting a small file system needs root"
else
    full=$E2E_TMP/full-disk
    mkdir -p "$full"
    room=$(($(stat -c %s "$BLOTWICK_BIN") + 1024 * 1024))
    if ! mount_error=$(mount -t tmpfs -o "size=$room,mode=0755" blotwick-full "$full" 2>&1); then
        log "SKIP full disk: cannot mount a tmpfs here ($mount_error)"
    else
        MOUNTED=$full
        fresh_app_dir "$full"
        printf 'old note' >"$APP_DIR/data.bwk"
        # The autostart entry lives on the same disk.
        export XDG_CONFIG_HOME=$full/config
        AUTOSTART=$XDG_CONFIG_HOME/autostart/Blotwick.desktop
        mkdir -p "$XDG_CONFIG_HOME/autostart"
        printf '[Desktop Entry]\nType=Application\nName=Blotwick\nExec=/old/blotwick\n' >"$AUTOSTART"
        entry_before=$(hex_of "$AUTOSTART")
        dd if=/dev/zero of="$APP_DIR/filler" bs=4096 2>/dev/null || true
        check "the disk is full" test "$(df --output=avail -B1 "$full" | tail -n 1 | tr -d ' ')" = 0
        start_app_as ""
        wait_note_window
        wait_tray_icon
        check "the program starts on a full disk" wait_for 5 is_viewable "$NOTE"
        type_and_hide "!"
        check "the failed write is reported" wait_for 10 error_box
        check "the old note is whole" test "$(cat "$APP_DIR/data.bwk")" = "old note"
        check "no half-written temporary file is left" folder_holds "blotwick config data.bwk filler settings.bwk "
        dismiss_error_box
        check "the program keeps running" app_running
        # Enable in the options window: the new entry does not fit, and the old one stays whole.
        open_tray_menu
        xdotool key Down Down Down Return
        check "Options shows the options window" wait_for 5 options_window
        # Keys go where the pointer is; from OK, the first in the tab order, the fourth Tab reaches Enable.
        xdotool mousemove --window "$(options_window)" 150 262
        xdotool key Tab Tab Tab Tab space
        check "the refused autostart entry is reported" wait_for 10 error_box
        check "the old autostart entry is whole" test "$(hex_of "$AUTOSTART")" = "$entry_before"
        check "no temporary file beside it" test "$(ls -A "$XDG_CONFIG_HOME/autostart")" = Blotwick.desktop
        dismiss_error_box
        check "the program keeps running" app_running
        rm "$APP_DIR/filler"
        type_and_hide "?"
        check "with room again the note is saved" wait_for 5 file_is "$APP_DIR/data.bwk" "old note!?"
        end_app
        check "SIGTERM ended the program normally" test "$APP_STATUS" = 0
        check_no_reports
        umount "$full" && MOUNTED=""
        export XDG_CONFIG_HOME=$E2E_TMP/config
    fi
fi

# ---- The X server gone: the program ends, without a crash, saving what was typed as soon as the
# connection breaks; both files stay whole.
fresh_app_dir "$E2E_TMP/x-gone"
printf 'old note' >"$APP_DIR/data.bwk"
whole_stacks_from_here
start_app_as ""
wait_note_window
wait_tray_icon
check "the note is shown" wait_for 5 is_viewable "$NOTE"
xdotool mousemove --window "$NOTE" 100 60 click 1
xdotool key ctrl+End
xdotool type --delay 5 "!"
settings_before=$(hex_of "$APP_DIR/settings.bwk")
xvfb_pid=${E2E_PIDS[0]}
kill -KILL "$xvfb_pid"
log "killed the X server, pid $xvfb_pid"
check "the program ends without its X server" wait_for 20 app_ended
APP_STATUS=0
wait "$APP_PID" 2>/dev/null || APP_STATUS=$?
log "exit status $APP_STATUS"
check "it ends by exiting, not by a signal (status $APP_STATUS)" test "$APP_STATUS" -lt 128
check "no core file" test -z "$(find "$E2E_TMP" "$APP_DIR" -maxdepth 1 -name 'core*' -print -quit)"
check_no_reports
check "the settings file is unchanged" test "$(hex_of "$APP_DIR/settings.bwk")" = "$settings_before"
note_now=$(cat "$APP_DIR/data.bwk")
check "what was typed is saved on the way out (\"$note_now\")" test "$note_now" = "old note!"
# Saved from the event loop when the connection broke, before Qt's exit() and its exit handlers: the
# program's line comes before Qt's, and the save runs between them on the same thread.
lost_line=$(grep -n -m1 "the connection to the display is lost; saving the note" "$APP_LOG" | cut -d: -f1)
broke_line=$(grep -n -m1 "The X11 connection broke" "$APP_LOG" | cut -d: -f1)
check "the note is saved when the connection breaks (line ${lost_line:-none})" test -n "$lost_line"
check "before Qt ends the process (line ${broke_line:-none})" test "${lost_line:-0}" -lt "${broke_line:-0}"
check "no temporary file is left" folder_holds "blotwick data.bwk settings.bwk "
log "PASS"
