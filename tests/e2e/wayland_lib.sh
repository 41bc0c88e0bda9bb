# Shared steps of the Wayland desktop tests: a headless weston compositor with XWayland (where the
# program runs, as it asks Qt for its xcb platform), a private session bus, Debian's real
# xdg-desktop-portal frontend and our GlobalShortcuts backend (portal_backend.py) behind it. Source it
# after lib.sh, then call wayland_setup "$@".
#
# Synthetic input through XTEST can bring weston's XWayland down, so these tests drive the program
# through the portal and its files, never with xdotool key or click.

PORTAL_BACKEND=org.freedesktop.impl.portal.BlotwickTest
PORTAL_DESKTOP=blotwicktest

# wayland_setup BLOTWICK_BINARY : the folder, the compositor with XWayland, the bus and the backend.
wayland_setup() {
    e2e_prepare "$1"
    VD_DIR=$E2E_TMP
    VD_PROBE=$XPROBE
    export XDG_STATE_HOME="$E2E_TMP/state"
    PORTAL_LOG="$E2E_TMP/portal-calls.log"
    start_weston
    start_bus
    start_portal_backend
}

start_weston() {
    local socket="blotwick-$$"
    "${_vd_tied[@]}" weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
        --width=1280 --height=1024 --log="$E2E_TMP/weston.log" >"$E2E_TMP/weston.out" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 15 grep -q 'xserver listening on display' "$E2E_TMP/weston.log" ||
        fail "weston did not start with XWayland (log: $E2E_TMP/weston.log)"
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_TMP/weston.log" | head -n 1)
    export DISPLAY WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
    # XWayland itself starts with its first client.
    wait_for 20 xdpyinfo || fail "XWayland did not answer on $DISPLAY"
    log "weston on $WAYLAND_DISPLAY, XWayland on $DISPLAY"
}

# bus_config TYPE ADDRESS [ELEMENT] : a dbus-daemon configuration for a bus of the test's own, of TYPE
# (session, system) listening on ADDRESS, where everyone may own, send and listen; ELEMENT is added (the
# standard service folders, for one).
bus_config() {
    cat <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$1</type>
  <listen>$2</listen>${3:+
  $3}
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
}

# A session bus of our own that starts no services: a portal on it is there only when the test says.
start_bus() {
    bus_config session "unix:dir=$E2E_TMP" >"$E2E_TMP/bus.conf"
    "${_vd_tied[@]}" dbus-daemon --config-file="$E2E_TMP/bus.conf" --nofork --print-address=3 \
        3>"$E2E_TMP/bus.address" 2>"$E2E_TMP/bus.log" &
    E2E_PIDS+=($!)
    wait_for 10 grep -q . "$E2E_TMP/bus.address" || fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}

# A session bus of our own with Debian's service files, so that it starts what a desktop's clients ask
# for (the portals, kglobalaccel5, xfconfd). Their output goes to BUS_LOG; the services it started end
# with the test (service_bus_cleanup, the EXIT trap that this sets).
start_service_bus() {
    BUS_LOG="$E2E_TMP/bus.log"
    bus_config session "unix:dir=$E2E_TMP" "<standard_session_servicedirs/>" >"$E2E_TMP/bus.conf"
    "${_vd_tied[@]}" dbus-daemon --config-file="$E2E_TMP/bus.conf" --nofork --print-address=3 \
        3>"$E2E_TMP/bus.address" >"$BUS_LOG" 2>&1 &
    BUS_PID=$!
    E2E_PIDS+=($BUS_PID)
    wait_for 10 grep -q . "$E2E_TMP/bus.address" || fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
    trap service_bus_cleanup EXIT
}

# Ends the services the bus started, then e2e_cleanup ends the test with its own status.
service_bus_cleanup() {
    local rc=$? pid
    for pid in $(pgrep -P "$BUS_PID" 2>/dev/null || true); do kill "$pid" 2>/dev/null || true; done
    (exit $rc)
    e2e_cleanup
}

# activation_environment NAME... : what the services the bus starts see.
activation_environment() {
    dbus-update-activation-environment "$@" 2>>"$E2E_TMP/activation.log" ||
        fail "the bus took no activation environment"
}

bus_has() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

bus_lacks() { ! bus_has "$1"; }

start_portal_backend() {
    "${_vd_tied[@]}" /usr/bin/python3 "$E2E_DIR/portal_backend.py" "$PORTAL_BACKEND" "$PORTAL_LOG" \
        >"$E2E_TMP/portal-backend.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 10 bus_has "$PORTAL_BACKEND" || fail "the portal backend did not start ($E2E_TMP/portal-backend.log)"
}

# The frontend, told by XDG_DESKTOP_PORTAL_DIR and XDG_CURRENT_DESKTOP to use our backend.
start_portal() {
    mkdir -p "$E2E_TMP/portals"
    printf '[portal]\nDBusName=%s\nInterfaces=org.freedesktop.impl.portal.GlobalShortcuts;\nUseIn=%s\n' \
        "$PORTAL_BACKEND" "$PORTAL_DESKTOP" >"$E2E_TMP/portals/$PORTAL_DESKTOP.portal"
    XDG_DESKTOP_PORTAL_DIR="$E2E_TMP/portals" XDG_CURRENT_DESKTOP=$PORTAL_DESKTOP \
        "${_vd_tied[@]}" /usr/libexec/xdg-desktop-portal -v >>"$E2E_TMP/portal.log" 2>&1 &
    PORTAL_PID=$!
    E2E_PIDS+=($PORTAL_PID)
    wait_for 15 bus_has org.freedesktop.portal.Desktop || fail "xdg-desktop-portal did not start ($E2E_TMP/portal.log)"
}

stop_portal() {
    kill "$PORTAL_PID" 2>/dev/null || true
    wait_for 5 vd_ended "$PORTAL_PID" || fail "xdg-desktop-portal did not end"
    wait_for 5 bus_lacks org.freedesktop.portal.Desktop || fail "the portal's name stayed on the bus"
}

# portal_control METHOD ARGS... : a call to the backend's control object (dbus-send argument syntax).
portal_control() {
    local method=$1
    shift
    dbus-send --session --print-reply --dest="$PORTAL_BACKEND" /org/blotwick/TestPortal \
        "org.blotwick.TestPortal.$method" "$@" >/dev/null
}

# What the backend was asked: calls NAME counts them, last_call NAME prints the last one.
calls() { grep -c "^$1 " "$PORTAL_LOG" || true; }
last_call() { grep "^$1 " "$PORTAL_LOG" | tail -n 1; }
calls_are() { [ "$(calls "$1")" = "$2" ]; }

# Where KDE Plasma's portal (xdg-desktop-portal-kde) binds a session's shortcuts, by its version:
# Plasma 5.27 (Debian 12) at CreateSession, and its BindShortcuts opens System Settings instead of
# binding; Plasma 6.0 to 6.3 (Debian 13 has 6.3) at BindShortcuts, with no dialog. From 6.4 on,
# BindShortcuts asks the user in a dialog that a test cannot answer: "dialog".
plasma_binds_at() {
    local version
    version=$(dpkg-query -W -f='${Version}' xdg-desktop-portal-kde 2>/dev/null | sed 's/^[0-9]*://; s/-[^-]*$//')
    case "$version" in
    5.*) echo CreateSession ;;
    6.[0-3] | 6.[0-3].*) echo BindShortcuts ;;
    *) echo dialog ;;
    esac
}

# The portal's calls that the service bus logged (BUS_LOG), counted afresh at each poll of a wait.
portal_calls() { grep -c "$1 called" "$BUS_LOG" || true; }
portal_calls_are() { [ "$(portal_calls "$1")" = "$2" ]; }

# check_first_start_bind [WHAT] : after the first start, Plasma 5.27 has bound the hotkeys at CreateSession
# (BindShortcuts, which would open System Settings, never called), Plasma 6.0 to 6.3 at one BindShortcuts.
# Leaves the count in `binds`.
check_first_start_bind() {
    if [ "$BINDS_AT" = CreateSession ]; then
        check "BindShortcuts was not called${1:+ ($1)}" portal_calls_are BindShortcuts 0
    else
        check "BindShortcuts was called once" portal_calls_are BindShortcuts 1
    fi
    binds=$(portal_calls BindShortcuts)
}

# The steps of the tests against a desktop's own hotkey code (Plasma, KWin, GNOME). Key codes as the
# settings file keeps them: Shift 0x2000, Ctrl 0x4000, Alt 0x8000, then the key.
CTRL_ALT_N=$((0xC000 + 0x4E))
CTRL_ALT_H=$((0xC000 + 0x48))
CTRL_ALT_M=$((0xC000 + 0x4D))
hotkey_settings() { # hotkey_settings hot1 hot2 : both hotkeys on, no start-up minimise, no pointer move
    printf '[settings]\r\nminimize=0\r\ncursormove=0\r\nhot1a=1\r\nhot2a=1\r\nhot1=%s\r\nhot2=%s\r\n' "$1" "$2" \
        >"$APP_DIR/settings.bwk"
}
start_shown() {
    start_app
    wait_note_window
    check "the note window is shown" wait_for 10 is_viewable "$NOTE"
}
stop_app() {
    kill -TERM "$APP_PID"
    wait_for 10 app_ended || fail "the program did not end"
}
saved_hello() { [ "$(cat "$APP_DIR/data.bwk" 2>/dev/null)" = hello ]; }
said() { grep -qF "$1" "$APP_LOG"; }
