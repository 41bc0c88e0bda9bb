#!/usr/bin/env bash
# The hotkeys against GNOME's own code: gnome-shell headless as the Wayland compositor (the program on
# its XWayland), a private session bus that starts Debian's xdg-desktop-portal, GNOME's backend
# (xdg-desktop-portal-gnome) and the dialog of GNOME's Settings in which the user adds the shortcuts a
# program asks for (gnome-control-center-global-shortcuts-provider).
#
# At the first BindShortcuts GNOME asks in that dialog; the test answers it as a screen reader user
# would, with the "Add" button's action over AT-SPI. GNOME keeps what was added in its settings
# (org.gnome.settings-daemon.global-shortcuts) and answers later binds of those ids without a dialog.
# Keys are pressed in the compositor, through a virtual keyboard of gnome-shell's own (its Eval, in
# unsafe mode), so that they take GNOME's path: the shell's key binding, the portal's Activated, the
# program. GNOME before 48 (Debian 12 has 43) has no GlobalShortcuts portal: skipped (exit 77).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wayland_lib.sh"

skip() {
    echo "SKIP: $*"
    exit 77
}
version=$(dpkg-query -W -f='${Version}' xdg-desktop-portal-gnome 2>/dev/null | sed 's/^[0-9]*://; s/[-~+].*//' || true)
[[ ${version%%.*} =~ ^[0-9]+$ ]] && [ "${version%%.*}" -ge 48 ] ||
    skip "GNOME's GlobalShortcuts portal (xdg-desktop-portal-gnome 48 or later) is not installed${version:+ (it is $version)}"
PROVIDER=/usr/libexec/gnome-control-center-global-shortcuts-provider
command -v gnome-shell >/dev/null && [ -x "$PROVIDER" ] ||
    skip "gnome-shell or GNOME Settings' shortcut dialog ($PROVIDER) is not installed"
# Where /run/systemd/seats exists (a systemd machine, or a chroot made from one), mutter takes logind
# for its launcher, and there is no logind on the test's private system bus: gnome-shell gets an empty
# /run/systemd of its own, in a mount namespace, which takes root.
if [ -d /run/systemd/seats ] && ! unshare --mount true 2>/dev/null; then
    skip "gnome-shell needs an empty /run/systemd here, and a mount namespace for it needs root"
fi

e2e_prepare "$1"
export XDG_STATE_HOME="$E2E_TMP/state" XDG_DATA_HOME="$E2E_TMP/data"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="blotwick-$$"
ATSPI="/usr/bin/python3 $E2E_DIR/atspi_client.py"
DIALOG="Add Keyboard Shortcuts"

# The menu entry as `make install` writes it, naming the program by its full path: the portal's
# registry turns down an app id whose entry it cannot find, or whose Exec it cannot find on its PATH.
mkdir -p "$XDG_DATA_HOME/applications"
sed "s|^Exec=.*|Exec=$APP_DIR/blotwick|" "$E2E_DIR/../../app/org.blotwick.Blotwick.desktop" \
    >"$XDG_DATA_HOME/applications/org.blotwick.Blotwick.desktop"

# gnome-shell ends when it cannot reach a system bus: one of the test's own, with nothing on it.
bus_config system "unix:path=$E2E_TMP/system_bus_socket" >"$E2E_TMP/system-bus.conf"
"${_vd_tied[@]}" dbus-daemon --config-file="$E2E_TMP/system-bus.conf" --nofork --print-address=3 \
    3>"$E2E_TMP/system-bus.address" 2>"$E2E_TMP/system-bus.log" &
E2E_PIDS+=($!)
wait_for 10 grep -q . "$E2E_TMP/system-bus.address" || fail "the system bus did not start"
DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/system-bus.address")
export DBUS_SYSTEM_BUS_ADDRESS

start_service_bus
# Before the shell starts: it has the portal started at once. The services' debug lines go to BUS_LOG
# (GNOME's backend logs each Activated it passes on).
activation_environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XDG_RUNTIME_DIR XDG_CONFIG_HOME \
    XDG_DATA_HOME XDG_STATE_HOME HOME DBUS_SYSTEM_BUS_ADDRESS G_MESSAGES_DEBUG=all

SHELL_LOG="$E2E_TMP/gnome-shell.log"
shell_command=(gnome-shell --headless --virtual-monitor 1280x1024 --wayland --wayland-display "$WAYLAND_DISPLAY"
    --unsafe-mode)
if [ -d /run/systemd/seats ]; then
    # unshare and sh exec: the PID is gnome-shell's.
    shell_command=(unshare --mount --propagation private
        sh -c 'mount -t tmpfs -o mode=0755 tmpfs /run/systemd && exec "$@"' sh "${shell_command[@]}")
fi
"${_vd_tied[@]}" "${shell_command[@]}" >"$SHELL_LOG" 2>&1 &
E2E_PIDS+=($!)

# shell_eval JS : its value as JSON; fails where the shell refuses or the code throws. Runs in the
# shell's D-Bus object, whose module has Main; `this` is that object.
shell_eval() {
    local out
    out=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
    [[ $out == "(true, '"*"')" ]] || return 1
    out=${out#"(true, '"}
    printf '%s\n' "${out%"')"}"
}
shell_says() { [ "$(shell_eval "$1")" = "$2" ]; }

wait_for 20 grep -q 'Using public X11 display' "$SHELL_LOG" || fail "gnome-shell did not start (log: $SHELL_LOG)"
DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$SHELL_LOG" | head -n 1)
XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1 || true)
[ -n "$DISPLAY" ] && [ -n "$XAUTHORITY" ] || fail "no XWayland display or its authority file ($SHELL_LOG)"
export DISPLAY XAUTHORITY
check "gnome-shell answers in unsafe mode" wait_for 20 shell_says '1 + 1' 2
# GNOME starts in the overview, where the shell's key bindings for programs do not act: out of it, as a
# user's first click takes them.
check "the shell has started" wait_for 20 shell_says 'Main.layoutManager._startingUp' false
shell_eval 'Main.overview.hide()' >/dev/null
check "the overview is closed" wait_for 10 shell_says 'Main.overview.visible' false
log "gnome-shell on $WAYLAND_DISPLAY, XWayland on $DISPLAY"
# Another program, whose window the user clicks between hiding the note and showing it again.
xlogo -geometry 200x200+40+40 >/dev/null 2>&1 &
E2E_PIDS+=($!)

# press KEY... : Clutter's key names, pressed in order and let go in reverse, through a virtual keyboard
# of the shell's.
press() {
    local keys
    keys=$(printf '"%s",' "$@")
    shell_eval "const C = imports.gi.Clutter;
        this._blotwickKeyboard ??= global.stage.context.get_backend().get_default_seat()
            .create_virtual_device(C.InputDeviceType.KEYBOARD_DEVICE);
        const t = imports.gi.GLib.get_monotonic_time();
        const keys = [${keys%,}].map(k => C['KEY_' + k]);
        keys.forEach((k, i) => this._blotwickKeyboard.notify_keyval(t + i * 1000, k, C.KeyState.PRESSED));
        keys.reverse().forEach((k, i) =>
            this._blotwickKeyboard.notify_keyval(t + 10000 + i * 1000, k, C.KeyState.RELEASED));
        true" >/dev/null || fail "the shell pressed no keys"
}
# A click of the user's in another program's window, through a virtual pointer of the shell's: GNOME takes
# its time for the user's last action, and refuses a request for the focus made at an older time (such as
# the time of the last X event the program had before the hotkey, which comes over D-Bus).
click_other() {
    shell_eval "const C = imports.gi.Clutter;
        this._blotwickPointer ??= global.stage.context.get_backend().get_default_seat()
            .create_virtual_device(C.InputDeviceType.POINTER_DEVICE);
        const r = global.get_window_actors().map(a => a.meta_window)
            .find(w => w.get_title() === 'xlogo').get_frame_rect();
        const t = imports.gi.GLib.get_monotonic_time();
        this._blotwickPointer.notify_absolute_motion(t, r.x + r.width / 2, r.y + r.height / 2);
        this._blotwickPointer.notify_button(t + 1000, C.BUTTON_PRIMARY, C.ButtonState.PRESSED);
        this._blotwickPointer.notify_button(t + 2000, C.BUTTON_PRIMARY, C.ButtonState.RELEASED);
        true" >/dev/null || fail "the shell clicked nothing"
}
# The titles of the shell's windows, one a line.
window_titles() {
    local titles
    titles=$(shell_eval 'global.get_window_actors().map(a => a.meta_window.get_title()).join("|")') || return 1
    titles=${titles#\"}
    printf '%s\n' "${titles%\"}" | tr '|' '\n'
}
has_window() { window_titles | grep -qxF "$1"; }
lacks_window() {
    local titles
    titles=$(window_titles) && ! grep -qxF "$1" <<<"$titles"
}
# The key combinations the shell holds for GNOME's portal backend (its GrabAccelerators).
portal_grabs() {
    local owner
    owner=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner string:org.freedesktop.impl.portal.desktop.gnome 2>/dev/null |
        sed -n 's/.*string "\(.*\)"/\1/p')
    [ -n "$owner" ] || return 1
    shell_eval "[...this._grabbedAccelerators.values()].filter(s => s === '$owner').length"
}
portal_grabs_are() { [ "$(portal_grabs)" = "$1" ]; }
bus_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ {print $2}'
}
gnome_keeps() {
    [ "$(gsettings get org.gnome.settings-daemon.global-shortcuts applications 2>/dev/null)" = "['org.blotwick.Blotwick']" ] &&
        [ "$(gsettings get org.gnome.settings-daemon.global-shortcuts.application:/org/gnome/settings-daemon/global-shortcuts/org.blotwick.Blotwick/ shortcuts 2>/dev/null)" = "$1" ]
}

end_app() {
    stop_app
    check "the shell let the keys go with the session" wait_for 10 portal_grabs_are 0
}
# Whether the shell has the note minimised: a stock GNOME has no notification area, so hiding puts the
# note on the task bar (the overview's window list).
note_minimized() {
    shell_says 'global.get_window_actors().map(a => a.meta_window).find(w => w.get_title() === "Blotwick")?.minimized' "$1"
}
hides_and_shows() { # hides_and_shows WORDS [SHOW-KEY]
    local show=${2:-n}
    rm -f "$APP_DIR/data.bwk"
    press Control_L Alt_L h
    check "$1: Ctrl+Alt+H hides the note" wait_for 10 note_minimized true
    check "$1: and saves it" wait_for 5 saved_hello
    click_other
    check "$1: another program has the focus" wait_for 10 shell_says 'global.display.focus_window?.get_title()' '"xlogo"'
    press Control_L Alt_L "$show"
    check "$1: Ctrl+Alt+${show^^} shows it again" wait_for 10 note_minimized false
    check "$1: on the screen" wait_for 10 is_viewable "$NOTE"
}
no_fallback() { ! grep -q 'X11 key grab' "$APP_LOG"; }
# GNOME words the combinations it bound as "Press <Control><Alt>n": the program reads them as the ones
# it asked for, and reports nothing.
nothing_reported() { ! grep -q 'desktop bound' "$APP_LOG"; }

check "another program's window is up" wait_for 10 has_window xlogo

# --- First start: GNOME asks in its dialog; "Add" binds both.
hotkey_settings "$CTRL_ALT_N" "$CTRL_ALT_H"
printf 'hello' >"$APP_DIR/data.bwk"
start_shown
check "GNOME asks in its dialog" wait_for 20 has_window "$DIALOG"
provider=$(bus_pid org.gnome.Settings.GlobalShortcutsProvider)
dialog_has() { $ATSPI find "$provider" "$1" "$2" >/dev/null; }
check "the dialog is on the accessibility bus" wait_for 10 dialog_has button Add
offers() { dialog_has "list item" "$1" && dialog_has label "$2"; }
check "it offers Ctrl+Alt+N to show the note" offers "Show the note" Ctrl+Alt+N
check "and Ctrl+Alt+H to hide it" offers "Hide the note" Ctrl+Alt+H
check "nothing is bound before the answer" portal_grabs_are 0
check "its Add button is pressed" $ATSPI act "$provider" button Add
check "the dialog closes" wait_for 10 lacks_window "$DIALOG"
check "the shell holds both combinations for the portal" wait_for 10 portal_grabs_are 2
check "GNOME's settings keep them for the app id" gnome_keeps \
    "[('show', {'shortcuts': <['<Control><Alt>n']>, 'description': <'Show the note'>}), ('hide', {'shortcuts': <['<Control><Alt>h']>, 'description': <'Hide the note'>})]"
hides_and_shows "first start"
check "no fall-back to key grabs" no_fallback
check "GNOME bound the combinations asked for, as the program reads its words" nothing_reported
end_app

# --- Second start: the same ids are bound again from GNOME's settings, with no dialog.
: >"$APP_LOG"
start_shown
check "the shell holds both combinations again" wait_for 20 portal_grabs_are 2
check "no dialog this time" lacks_window "$DIALOG"
hides_and_shows "second start"
check "no fall-back to key grabs" no_fallback
check "GNOME bound the combinations asked for, as the program reads its words" nothing_reported
end_app

# --- Changed hotkeys, as the options' OK saves them before the restart: show on Ctrl+Alt+M. GNOME
# keeps what it saved for the ids, asks nothing, and the program says which combination it bound.
hotkey_settings "$CTRL_ALT_M" "$CTRL_ALT_H"
: >"$APP_LOG"
start_shown
check "the shell holds both combinations" wait_for 20 portal_grabs_are 2
check "no dialog for ids GNOME knows" lacks_window "$DIALOG"
check "standard error says which combination GNOME bound" \
    wait_for 10 said "the desktop bound Press <Control><Alt>n to show (asked for CTRL+ALT+m)"
check "and where it is changed" said "Settings > Apps > Blotwick"
hides_and_shows "GNOME's combinations"
end_app

# --- The user sets Ctrl+Alt+M where the program said: the next start binds it, and reports nothing.
gsettings set org.gnome.settings-daemon.global-shortcuts.application:/org/gnome/settings-daemon/global-shortcuts/org.blotwick.Blotwick/ \
    shortcuts "[('show', {'shortcuts': <['<Control><Alt>m']>, 'description': <'Show the note'>}), ('hide', {'shortcuts': <['<Control><Alt>h']>, 'description': <'Hide the note'>})]" ||
    fail "GNOME's settings did not take the new combination"
: >"$APP_LOG"
start_shown
check "the shell holds both combinations" wait_for 20 portal_grabs_are 2
hides_and_shows "the changed hotkey" m
check "nothing reported" nothing_reported
end_app
log PASS
