# Shared steps of the desktop tests: a private Xvfb display with a tray host, the program copied into a
# folder of its own, and ways to find and watch its windows. Source it, then call e2e_setup "$@".
#
#   E2E_KEEP=1        keep the temporary folder for a look afterwards

set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual-display"

E2E_PIDS=()
APP_PID=""

log() { printf '[%s] %s\n' "$(date +%H:%M:%S.%3N)" "$*"; }

fail() {
    log "FAIL: $*"
    if [ -n "${APP_LOG:-}" ] && [ -f "$APP_LOG" ]; then
        log "program output:"
        sed 's/^/    /' "$APP_LOG" | tail -n 40 || true
    fi
    exit 1
}

check() { # check "what" command... : fails the test with "what" when the command fails
    local what=$1
    shift
    if ! "$@"; then fail "$what"; fi
    log "ok: $what"
}

# wait_for SECONDS command... : polls every 20 ms until the command succeeds; false on time-out.
# SECONDS is what the step takes on a quiet machine. Every wait ends as soon as its command succeeds, so
# each is given E2E_WAIT_SCALE (3) times that: under the sanitizers, with other builds on the same two
# cores, a tray click has been seen to take over 5 s to show the note.
wait_for() {
    local seconds=$(($1 * ${E2E_WAIT_SCALE:-3}))
    shift
    vd_wait_for "$seconds" "$@"
}

e2e_cleanup() {
    local rc=$?
    set +e
    # Last started, first ended, each gone before the next is asked: the program must not find its X
    # server gone while it handles its SIGTERM (Qt would end it by exit() from inside the event loop).
    local i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[$i]}
        kill "$pid" 2>/dev/null || continue
        wait_for 1 vd_ended "$pid" || kill -9 "$pid" 2>/dev/null
    done
    if [ "${E2E_KEEP:-0}" = 1 ] || [ $rc -ne 0 ]; then
        log "kept $E2E_TMP"
    else
        chmod -R u+w "$E2E_TMP" 2>/dev/null
        rm -rf "$E2E_TMP"
    fi
    exit $rc
}

# e2e_setup BLOTWICK_BINARY : makes the folder, starts the display (no tray yet).
e2e_setup() {
    e2e_prepare "$1"
    start_display
}

# e2e_prepare BLOTWICK_BINARY : makes the folder and copies the program into it; no display yet.
e2e_prepare() {
    BLOTWICK_BIN=$(readlink -f "$1")
    E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    XPROBE=$(dirname "$BLOTWICK_BIN")/tests/e2e/xprobe
    E2E_TMP=$(mktemp -d /tmp/blotwick-e2e.XXXXXX)
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    VD_PROBE=$XPROBE
    vd_isolate "$E2E_TMP"
    export XDG_CONFIG_HOME="$E2E_TMP/config"
    export HOME="$E2E_TMP/home"
    # A program in a read-only folder keeps its note in the data folder under HOME, never the caller's.
    unset XDG_DATA_HOME
    mkdir -p -m 0700 "$XDG_CONFIG_HOME" "$HOME"
    APP_DIR="$E2E_TMP/app"
    mkdir -p "$APP_DIR"
    cp "$BLOTWICK_BIN" "$APP_DIR/blotwick"
    APP_LOG="$E2E_TMP/blotwick.log"
}

# The display, the tray host and the window manager come from scripts/virtual-display; their processes
# join E2E_PIDS (the X server first) so that the cleanup ends them after the program.
start_display() {
    vd_start_display "$E2E_TMP" || fail "Xvfb did not start"
    E2E_PIDS+=("$VD_XVFB_PID")
    log "display $DISPLAY"
}

start_tray() {
    vd_start_tray || fail "the tray host did not start"
    TRAY_PID=$VD_TRAY_PID
    E2E_PIDS+=("$TRAY_PID")
}

stop_tray() { vd_stop_tray; }

start_wm() {
    vd_start_wm || fail "the window manager did not start"
    E2E_PIDS+=("$VD_WM_PID")
}

# whole_stacks_from_here : the sanitized programs started from here on record whole allocation stacks. Qt's
# libraries have no frame pointers, so only the slow unwinder sees past the first Qt frame, as the
# suppressions of Qt's own leaks in scripts/lsan.supp need; it slows every allocation, so a test asks for it
# only for the start where such a leak is Qt's way out (the X server gone). No effect without sanitizers.
whole_stacks_from_here() { export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"; }

# start_app : starts the copied program in its folder (the working directory is elsewhere on purpose).
start_app() {
    (cd "$E2E_TMP" && exec "$APP_DIR/blotwick" >>"$APP_LOG" 2>&1) &
    APP_PID=$!
    E2E_PIDS+=($APP_PID)
    log "started blotwick, pid $APP_PID"
}

app_running() { kill -0 "$APP_PID" 2>/dev/null && [ "$(ps -o stat= -p "$APP_PID" | cut -c1)" != Z ]; }

# Window facts from xwininfo: map state, absolute position and size.
win_info() { [ -n "$1" ] && [ "$1" != 0 ] && xwininfo -id "$1" 2>/dev/null; }
win_state() { win_info "$1" | awk '/Map State:/ {print $3}'; }
win_x() { win_info "$1" | awk '/Absolute upper-left X:/ {print $4}'; }
win_y() { win_info "$1" | awk '/Absolute upper-left Y:/ {print $4}'; }
win_w() { win_info "$1" | awk '/Width:/ {print $2}'; }
win_h() { win_info "$1" | awk '/Height:/ {print $2}'; }
is_viewable() { [ "$(win_state "$1")" = IsViewable ]; }
is_unmapped() { [ "$(win_state "$1")" = IsUnMapped ]; }

# The program's top-level windows of a given size (W H), one id a line.
windows_of_size() {
    local w
    for w in $(xdotool search --all --pid "$APP_PID" 2>/dev/null || true); do
        if [ "$(win_w "$w")" = "$1" ] && [ "$(win_h "$w")" = "$2" ]; then echo "$w"; fi
    done
}

# The note window: 281 x 153, named "Blotwick".
note_window() {
    local w
    for w in $(xdotool search --all --pid "$APP_PID" --name '^Blotwick$' 2>/dev/null || true); do
        if [ "$(win_w "$w")" = 281 ] && [ "$(win_h "$w")" = 153 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# The tray icon: a small window of the program reparented away from the root window and viewable.
tray_icon() {
    local root w parent
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    for w in $(xdotool search --all --pid "$APP_PID" 2>/dev/null || true); do
        [ "$(win_w "$w")" -le 64 ] 2>/dev/null || continue
        parent=$(xwininfo -id "$w" -tree 2>/dev/null | awk '/Parent window id:/ {print $4}')
        if [ -n "$parent" ] && [ "$parent" != "$root" ] && is_viewable "$w"; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# An error box of the program: a window named "Blotwick" that is not the note window.
error_box() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Blotwick$' 2>/dev/null || true); do
        if [ "$(win_w "$w")" != 281 ] || [ "$(win_h "$w")" != 153 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# report_windows : logs the program's windows (size, map state, name) and where the pointer is, for a
# failure that is about a window that did not come.
report_windows() {
    local w
    for w in $(xdotool search --all --pid "$APP_PID" 2>/dev/null || true); do
        log "  window $w: $(win_w "$w")x$(win_h "$w") $(win_state "$w") \"$(xdotool getwindowname "$w" 2>/dev/null)\""
    done
    log "  pointer at $(pointer_xy), over window $(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p')"
    log "  grabs held by other programs: $("$XPROBE" grabs now 2>&1)"
}

# wait_note_window : sets NOTE to the note window's id.
wait_note_window() {
    wait_for 15 note_window || { report_windows; fail "the note window did not appear"; }
    NOTE=$(note_window)
}

wait_tray_icon() {
    wait_for 15 tray_icon || fail "the tray icon was not embedded"
    ICON=$(tray_icon)
}

click_tray_icon() { xdotool mousemove --window "$ICON" 11 11 click "${1:-1}"; }

pointer_xy() { xdotool getmouselocation --shell | awk -F= '/^X=|^Y=/ {printf "%s ", $2}' | sed 's/ $//'; }

file_bytes() { od -An -c "$1" | tr -s ' ' | sed 's/^ //'; }

screenshot() { import -window root "$1" 2>/dev/null || true; }

# The tray menu: a small visible pop-up window of the program (not the note, not the icon).
menu_window() {
    local w h
    for w in $(xdotool search --all --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
        h=$(win_h "$w")
        if [ -n "$h" ] && [ "$h" -gt 40 ] && [ "$h" -lt 153 ] && [ "$(win_w "$w")" -lt 400 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# open_tray_menu : right click on the icon and wait for the menu.
# WORKAROUND: Qt's xcb platform tells the application that it lost the focus 100 ms after a window of it
# lost the X focus (unless another gets it meanwhile), and a pop-up menu opened within those 100 ms is
# closed again at once. A right click that comes that soon after the note was hidden gets a menu that
# shows for a millisecond; the click was still handled, so it is made once more.
open_tray_menu() {
    click_tray_icon 3
    if ! wait_for 5 menu_window; then
        log "the tray menu did not stay open; once more"
        click_tray_icon 3
        wait_for 5 menu_window || { report_windows; fail "the tray menu did not open (icon $ICON)"; }
    fi
    MENU=$(menu_window)
}

no_menu() { ! menu_window >/dev/null; }

# marker : shows that the program has handled all input sent before it, where a test proves that
# something did not happen. A right click on the tray icon opens the tray menu, an effect that no key or
# click before it can have had; the program takes its X events in order, so once the menu is up, the
# earlier input has been handled. Esc, taken by the open menu, closes it again.
marker() {
    open_tray_menu
    xdotool key Escape
    wait_for 5 no_menu || fail "the tray menu did not close"
}

app_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
# file_is PATH TEXT : the file holds TEXT. For wait_for, which must read the file anew at each poll: a
# "$(cat PATH)" in its arguments is read once, before the first poll, and never again.
file_is() { [ "$(cat "$1" 2>/dev/null)" = "$2" ]; }
hex_of() { od -An -tx1 "$1" 2>/dev/null | tr -d ' \n'; }
hex_is() { [ "$(hex_of "$1")" = "$2" ]; }
pointer_is() { [ "$(pointer_xy)" = "$1" ]; }
