#!/usr/bin/env bash
# Where the note lives, for an ordinary user: beside the program when its folder is the user's and no one
# else may write it, otherwise (a read-only folder, a folder others may write too) in the user's data
# folder (~/.local/share/blotwick, made private at the first save). For
# each kind of program folder: a start with no files, Esc, a start with a note and settings already in
# the chosen folder, the options window's OK with its restart, and a second start handed over to the
# running instance. The files are read and written in the chosen folder, and nothing is written to
# the other one.
. "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_tray

if [ "$(id -u)" = 0 ]; then
    # Root writes anywhere: the program runs as an ordinary user.
    command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || fail "running as root needs setpriv and a user 'nobody'"
    RUN_AS=nobody
    chmod 0755 "$E2E_TMP"
else
    RUN_AS=""
fi

# start_as HOME : starts the program in APP_DIR as the user, with that home and nothing else of ours.
start_as() {
    local home=$1
    mkdir -p "$home/runtime" && chmod 0700 "$home/runtime"
    [ -n "$RUN_AS" ] && chown "$RUN_AS" "$home" "$home/runtime"
    local env_of_user=(env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime"
        XDG_CONFIG_HOME="$home/config")
    if [ -n "$RUN_AS" ]; then
        (cd "$E2E_TMP" && exec setpriv --reuid="$RUN_AS" --regid="$(id -g "$RUN_AS")" --clear-groups \
            "${env_of_user[@]}" "$APP_DIR/blotwick" >>"$APP_LOG" 2>&1) &
    else
        (cd "$E2E_TMP" && exec "${env_of_user[@]}" "$APP_DIR/blotwick" >>"$APP_LOG" 2>&1) &
    fi
    APP_PID=$!
    E2E_PIDS+=($APP_PID)
    log "started blotwick${RUN_AS:+ as $RUN_AS}, pid $APP_PID"
}

end_app() {
    kill -TERM "$APP_PID"
    wait_for 15 app_ended || fail "the program did not end on SIGTERM"
}

# Shows the note if needed, adds text at its end and hides it with Esc (which saves).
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

entries() { (cd "$1" 2>/dev/null && ls -A | tr '\n' ' ') || true; }
mode_of() { stat -c %a "$1"; }
instance_of_folder() { # the running program of APP_DIR other than OLD_PID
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
options_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Blotwick - Options$' 2>/dev/null | head -n 1 | grep .; }

for kind in writable shared read-only; do
    log "---- a $kind program folder"
    APP_DIR=$E2E_TMP/$kind/app
    home=$E2E_TMP/$kind/home
    data_folder=$home/.local/share/blotwick
    mkdir -p "$APP_DIR" "$home"
    cp "$BLOTWICK_BIN" "$APP_DIR/blotwick"
    if [ $kind = writable ]; then
        [ -n "$RUN_AS" ] && chown "$RUN_AS" "$APP_DIR"
        chosen=$APP_DIR
        other=$data_folder
    elif [ $kind = shared ]; then
        # The user's, but anyone may write it: another user could put a link where the note is.
        [ -n "$RUN_AS" ] && chown "$RUN_AS" "$APP_DIR"
        chmod 0777 "$APP_DIR"
        chosen=$data_folder
        other=$APP_DIR
    else
        chmod 0555 "$APP_DIR" # and root's, where the program runs as nobody
        chosen=$data_folder
        other=$APP_DIR
    fi
    other_before=$(entries "$other")
    : >"$APP_LOG"

    # No files at all: both behaviour switches start on, so the note goes into the tray at once.
    start_as "$home"
    wait_tray_icon
    wait_for 10 note_window || fail "no note window"
    NOTE=$(note_window)
    check "starts with no files" wait_for 10 is_unmapped "$NOTE"
    if [ $kind != writable ]; then
        check "standard error names the data folder" grep -qF "are kept in $data_folder/." "$APP_LOG"
        check "the data folder is not made before the first save" test ! -e "$data_folder"
    else
        check "standard error says nothing about the folder" bash -c "! grep -q 'are kept in' \"\$1\"" _ "$APP_LOG"
    fi
    type_and_hide "first"
    check "Esc saves the note in the chosen folder" wait_for 5 grep -q first "$chosen/data.bwk"
    [ $kind != writable ] && check "the data folder is the user's alone" test "$(mode_of "$data_folder")" = 700
    end_app

    # A note and settings already there: the window stays shown (minimize=0), and the note goes on.
    printf 'kept' >"$chosen/data.bwk"
    printf '[settings]\r\nminimize=0\r\ncursormove=0\r\nsize=10\r\n' >"$chosen/settings.bwk"
    [ -n "$RUN_AS" ] && chown "$RUN_AS" "$chosen/data.bwk" "$chosen/settings.bwk"
    start_as "$home"
    wait_tray_icon
    wait_note_window
    check "the settings are read from the chosen folder" wait_for 5 is_viewable "$NOTE"
    type_and_hide "+"
    check "the note is read from it and saved back" wait_for 5 file_is "$chosen/data.bwk" "kept+"

    # OK saves the settings there and restarts; the new instance holds the same folder.
    open_tray_menu
    xdotool key Down Down Down Return
    check "Options shows the options window" wait_for 5 options_window
    OLD_PID=$APP_PID
    xdotool mousemove --window "$(options_window)" 268 252 click 1
    check "OK ends the running instance" wait_for 10 app_ended
    check "OK starts a new instance" wait_for 10 instance_of_folder
    APP_PID=$(instance_of_folder)
    E2E_PIDS+=("$APP_PID")
    check "OK wrote the settings in the chosen folder" grep -q '^hot2=0' "$chosen/settings.bwk"
    check "and the note" test "$(cat "$chosen/data.bwk")" = "kept+"
    wait_tray_icon
    wait_note_window
    check "the new instance reads them" wait_for 5 is_viewable "$NOTE"
    xdotool key Escape
    check "Esc hides the note" wait_for 5 is_unmapped "$NOTE"

    # A second start finds the running instance by the chosen folder: it shows that note and ends.
    running=$APP_PID
    start_as "$home"
    check "a second start hands over and ends" wait_for 15 app_ended
    check "the running instance shows its note" wait_for 5 is_viewable "$NOTE"
    APP_PID=$running
    end_app

    check "the chosen folder holds the note and the settings" \
        bash -c '[[ " $(cd "$1" && ls -A | tr "\n" " ")" == *" data.bwk settings.bwk "* ]]' _ "$chosen"
    check "nothing was written to the other folder" test "$(entries "$other")" = "$other_before"
    [ $kind = writable ] && check "no data folder was made" test ! -e "$home/.local/share"
done
log "PASS"
