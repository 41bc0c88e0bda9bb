#!/usr/bin/env bash
# The hotkeys in KDE Plasma's own Wayland session: kwin_wayland on a virtual output with XWayland
# (QPainter compositing), which hosts kglobalaccel itself, and Debian's xdg-desktop-portal and
# xdg-desktop-portal-kde started by the bus. The program runs on KWin's XWayland and binds through the
# portal; the shortcuts are invoked over kglobalaccel's D-Bus interface and pressed as real keys through
# KWin's fake-input protocol (tests/e2e/fakekey, where it was built; XTEST into XWayland never reaches
# KWin's shortcuts). Plasma 5.27 binds the shortcuts at CreateSession, Plasma 6.3 at BindShortcuts
# (plasma_binds_at in wayland_lib.sh); 6.4 and later ask in a dialog, and the test is skipped there.
#
# /usr/bin/kwin_wayland carries the file capability cap_sys_resource, which these machines do not
# permit, and KWin loads its platform plugin only as /usr/bin/kwin_wayland: a copy without the capability
# is bound over that path in a mount namespace of the test's own. Where that cannot be done (no root,
# no kwin-wayland), the test is skipped (exit 77).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wayland_lib.sh"
KWIN=/usr/bin/kwin_wayland
if [ ! -x "$KWIN" ] || [ "$(id -u)" != 0 ] || ! unshare -m true 2>/dev/null; then
    echo "SKIP: kwin_wayland cannot run here (needs kwin-wayland, root and mount namespaces)"
    exit 77
fi
BINDS_AT=$(plasma_binds_at)
if [ "$BINDS_AT" = dialog ]; then
    echo "SKIP: this Plasma's portal asks in a dialog at BindShortcuts, which the test cannot answer"
    exit 77
fi
e2e_prepare "$1"
KGA="/usr/bin/python3 $E2E_DIR/kglobalaccel.py"
FAKEKEY=$(dirname "$BLOTWICK_BIN")/tests/e2e/fakekey
export XDG_STATE_HOME="$E2E_TMP/state" XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland
start_service_bus

cp "$KWIN" "$E2E_TMP/kwin_wayland"
# KWin runs SESSION with DISPLAY and WAYLAND_DISPLAY set: it hands them to the test, then waits.
cat >"$E2E_TMP/session.sh" <<EOF
#!/bin/sh
echo "\$DISPLAY \$WAYLAND_DISPLAY" >"$E2E_TMP/session.env"
exec sleep 3600
EOF
chmod +x "$E2E_TMP/session.sh"
SOCKET="blotwick-kwin-$$"
KWIN_COMPOSE=Q KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "${_vd_tied[@]}" unshare -m sh -c \
    "mount --bind '$E2E_TMP/kwin_wayland' '$KWIN' && exec '$KWIN' --virtual --xwayland --width 1280 \
     --height 1024 --socket '$SOCKET' --no-lockscreen --no-kactivities --exit-with-session '$E2E_TMP/session.sh'" \
    >"$E2E_TMP/kwin.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 30 test -s "$E2E_TMP/session.env" || fail "kwin_wayland did not start its session ($E2E_TMP/kwin.log)"
read -r DISPLAY WAYLAND_DISPLAY <"$E2E_TMP/session.env"
export DISPLAY WAYLAND_DISPLAY
log "kwin_wayland on $WAYLAND_DISPLAY, XWayland on $DISPLAY"
check "KWin hosts kglobalaccel" wait_for 10 bus_has org.kde.kglobalaccel
QT_LOGGING_RULES='xdp-kde-*.debug=true' activation_environment \
    DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_STATE_HOME HOME \
    XDG_SESSION_TYPE QT_LOGGING_RULES

keys_are() { [ "$($KGA keys 2>/dev/null)" = "$(printf '%s\n' "$@")" ]; }

hotkey_settings "$CTRL_ALT_N" "$CTRL_ALT_H"
printf 'hello' >"$APP_DIR/data.bwk"
start_shown
check "kglobalaccel (in KWin) holds show and hide with the keys asked for" \
    wait_for 20 keys_are "hide Ctrl+Alt+H" "show Ctrl+Alt+N"
rm "$APP_DIR/data.bwk"
$KGA invoke hide
check "invokeShortcut(hide) hides the note" wait_for 10 is_unmapped "$NOTE"
check "and saves it" wait_for 5 saved_hello
$KGA invoke show
check "invokeShortcut(show) shows it again" wait_for 10 is_viewable "$NOTE"
# The key presser is a probe: under the sanitizers a leak in libwayland-client at its exit must not make
# its status say that KWin took no keys.
fakekey() { ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$FAKEKEY" "$@"; }
if [ -x "$FAKEKEY" ]; then
    rm "$APP_DIR/data.bwk"
    fakekey 29 56 35 || fail "KWin took no fake key presses"
    check "Ctrl+Alt+H pressed through KWin hides the note" wait_for 10 is_unmapped "$NOTE"
    check "and saves it" wait_for 5 saved_hello
    fakekey 29 56 49 || fail "KWin took no fake key presses"
    check "Ctrl+Alt+N pressed through KWin shows it again" wait_for 10 is_viewable "$NOTE"
else
    log "no real key presses: tests/e2e/fakekey was not built (libwayland-dev, plasma-wayland-protocols)"
fi
check_first_start_bind
check "no fall-back to key grabs" bash -c "! grep -q 'X11 key grab' '$APP_LOG'"
stop_app

start_shown
check "the second start asked what the desktop holds" wait_for 15 portal_calls_are ListShortcuts 2
$KGA invoke hide
check "the second start hides on invokeShortcut" wait_for 10 is_unmapped "$NOTE"
check "and binds nothing" test "$(portal_calls BindShortcuts)" = "$binds"
stop_app
log PASS
