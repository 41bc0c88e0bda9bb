#!/usr/bin/env bash
# The hotkeys against KDE Plasma's own code on X11: Xvfb, a private session bus that starts Debian's
# xdg-desktop-portal and xdg-desktop-portal-kde when asked, kglobalaccel (whose X11 plugin grabs the keys
# on the display), and the program in a Wayland session as far as it can tell (XDG_SESSION_TYPE=wayland),
# so that it binds its hotkeys through the portal.
#
# The two releases' Plasmas bind at different calls (plasma_binds_at): Plasma 5.27 (Debian 12) binds at
# CreateSession, and its BindShortcuts opens System Settings, so the program calls it only when the
# settings change and says which combination the desktop kept. Plasma 6.3 (Debian 13) binds at
# BindShortcuts, with no dialog, but keeps the combinations it saved there too. Either way kglobalaccel
# must hold the keys, and the keys pressed on the display must hide and show the note. Plasma 6.4 and
# later ask in a dialog at every binding, which no test here answers: skipped (exit 77).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wayland_lib.sh"
BINDS_AT=$(plasma_binds_at)
if [ "$BINDS_AT" = dialog ]; then
    echo "SKIP: this Plasma's portal asks in a dialog at BindShortcuts, which the test cannot answer"
    exit 77
fi
e2e_setup "$1"
start_tray
KGA="/usr/bin/python3 $E2E_DIR/kglobalaccel.py"
export XDG_STATE_HOME="$E2E_TMP/state" XDG_CURRENT_DESKTOP=KDE

start_service_bus
# What the services see: this display, KDE, the test's folders (a fresh kglobalshortcutsrc), X11.
XDG_SESSION_TYPE=x11 QT_LOGGING_RULES='xdp-kde-*.debug=true' activation_environment \
    DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_STATE_HOME HOME XDG_SESSION_TYPE QT_LOGGING_RULES
if [ "$BINDS_AT" = BindShortcuts ]; then
    # Plasma 6's kglobalacceld is started by the session (systemd or its autostart entry), not by the bus.
    kglobalacceld=""
    for f in /usr/lib/*/libexec/kglobalacceld /usr/libexec/kglobalacceld; do
        [ -x "$f" ] && kglobalacceld=$f && break
    done
    [ -n "$kglobalacceld" ] || fail "no kglobalacceld (package kglobalacceld)"
    XDG_SESSION_TYPE=x11 "${_vd_tied[@]}" "$kglobalacceld" >"$E2E_TMP/kglobalacceld.log" 2>&1 &
    E2E_PIDS+=($!)
    check "kglobalacceld is on the bus" wait_for 10 bus_has org.kde.kglobalaccel
fi
export XDG_SESSION_TYPE=wayland

keys_are() { [ "$($KGA keys 2>/dev/null)" = "$(printf '%s\n' "$@")" ]; }
# The bus's services write to BUS_LOG: the KDE portal logs each call.
no_error_box() { ! error_box >/dev/null; }
hides_and_shows() { # hides_and_shows HOW-TO-HIDE HOW-TO-SHOW WORDS
    rm -f "$APP_DIR/data.bwk"
    $1
    check "$3: hide hides the note" wait_for 10 is_unmapped "$NOTE"
    check "$3: and saves it" wait_for 5 saved_hello
    $2
    check "$3: show shows it again" wait_for 10 is_viewable "$NOTE"
}

# --- First start: Plasma 5.27 binds both at CreateSession, and BindShortcuts is never called; Plasma
# 6.3 binds them at the one BindShortcuts.
hotkey_settings "$CTRL_ALT_N" "$CTRL_ALT_H"
printf 'hello' >"$APP_DIR/data.bwk"
start_shown
check "kglobalaccel holds show and hide with the keys asked for" \
    wait_for 20 keys_are "hide Ctrl+Alt+H" "show Ctrl+Alt+N"
hides_and_shows "xdotool key ctrl+alt+h" "xdotool key ctrl+alt+n" "the keys"
hides_and_shows "$KGA invoke hide" "$KGA invoke show" "invokeShortcut"
check_first_start_bind "System Settings did not open"
check "no fall-back to key grabs" bash -c "! grep -q 'X11 key grab' '$APP_LOG'"
check "no message box" no_error_box
stop_app

# --- A second start binds nothing new and opens nothing.
lists=$(portal_calls ListShortcuts)
start_shown
check "the second start asked what the desktop holds" wait_for 15 portal_calls_are ListShortcuts $((lists + 1))
hides_and_shows "xdotool key ctrl+alt+h" "xdotool key ctrl+alt+n" "second start"
check "BindShortcuts was not called again" test "$(portal_calls BindShortcuts)" = "$binds"
stop_app

# --- Changed hotkeys, as the options' OK saves them before the restart: show on Ctrl+Alt+M. The program
# asks once. Plasma 5.27 and 6.3 alike keep the keys kglobalaccel saved; the program says which
# combination the desktop kept.
hotkey_settings "$CTRL_ALT_M" "$CTRL_ALT_H"
start_shown
check "changed settings call BindShortcuts once" wait_for 15 portal_calls_are BindShortcuts $((binds + 1))
check "standard error says which combination the desktop bound" \
    wait_for 10 said "the desktop bound Ctrl+Alt+N to show (asked for CTRL+ALT+m)"
check "and where it is changed" said "System Settings > Shortcuts"
check "kglobalaccel kept its keys" keys_are "hide Ctrl+Alt+H" "show Ctrl+Alt+N"
hides_and_shows "xdotool key ctrl+alt+h" "xdotool key ctrl+alt+n" "the desktop's keys"
binds=$(portal_calls BindShortcuts)
stop_app

# --- The user sets Ctrl+Alt+M where the program said: the next start takes it and asks nothing.
$KGA set show Ctrl+Alt+M || fail "kglobalaccel did not take the new key"
check "kglobalaccel holds the new key" wait_for 5 keys_are "hide Ctrl+Alt+H" "show Ctrl+Alt+M"
: >"$APP_LOG"
start_shown
hides_and_shows "xdotool key ctrl+alt+h" "xdotool key ctrl+alt+m" "the changed hotkey"
check "nothing was asked again" test "$(portal_calls BindShortcuts)" = "$binds"
check "nothing was reported" bash -c "! grep -q 'desktop bound' '$APP_LOG'"
stop_app
log PASS
