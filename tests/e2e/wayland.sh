#!/usr/bin/env bash
# The hotkeys in a Wayland session: the program runs on XWayland under a headless weston and binds its
# hotkeys through Debian's xdg-desktop-portal and a GlobalShortcuts backend of ours. It binds show and
# hide with the combinations of settings.bwk, binds again only when they change, shows and hides on
# Activated, leaves a disabled hotkey unbound, runs on without a message when the binding is refused,
# binds again when the portal restarts or the desktop closes the session, and falls back to X11 key
# grabs where no portal is on the bus (after asking again for a while, as at log-on).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wayland_lib.sh"
wayland_setup "$1"
start_portal
start_tray

F9=$((0x78))

# The note stays on screen at start, and the pointer stays where it is: the headless compositor has no
# pointer, and a pointer move brings its XWayland down.
settings() { # settings hot1a hot1 hot2a hot2
    printf '[settings]\r\nminimize=0\r\ncursormove=0\r\nhot1a=%s\r\nhot2a=%s\r\nhot1=%s\r\nhot2=%s\r\n' \
        "$1" "$3" "$2" "$4" >"$APP_DIR/settings.bwk"
}

activate() { portal_control Activate "string:$1"; }
bound_last() { [[ "$(last_call BindShortcuts)" == *" answer=$1 $2" ]]; }
no_error_box() { ! error_box >/dev/null; }
# Another X client cannot grab the combination: the program holds it.
held_by_the_program() { [ "$("$XPROBE" grab "$@" </dev/null)" = refused ]; }

# --- First start: both hotkeys bound with the combinations of settings.bwk.
settings 1 "$CTRL_ALT_N" 1 "$CTRL_ALT_H"
printf 'hello' >"$APP_DIR/data.bwk"
start_shown
check "show and hide are bound once" wait_for 15 calls_are BindShortcuts 1
check "with the triggers of settings.bwk and their descriptions" \
    bound_last 0 "show=CTRL+ALT+n(Show the note) hide=CTRL+ALT+h(Hide the note)"
check "the session token comes from the program folder" \
    grep -q "^CreateSession app_id= token=blotwick_[0-9a-f]\{16\}$" "$PORTAL_LOG"
check "what was bound is on record" test -n "$(ls "$XDG_STATE_HOME/blotwick")"

rm "$APP_DIR/data.bwk"
activate hide
check "Activated(hide) hides the note" wait_for 10 is_unmapped "$NOTE"
check "and saves it" wait_for 5 file_is "$APP_DIR/data.bwk" hello
activate show
check "Activated(show) shows it again" wait_for 10 is_viewable "$NOTE"
check "no message was shown" no_error_box

# --- The portal restarts: its new instance knows no session of the program, which binds again (the
# desktop kept the bindings of the token, so nothing is asked of the user).
stop_portal
start_portal
check "the program makes its session anew with the restarted portal" wait_for 15 calls_are CreateSession 2
check "and asks what it holds" wait_for 10 calls_are ListShortcuts 2
activate hide
check "Activated(hide) hides the note after the restart" wait_for 10 is_unmapped "$NOTE"
activate show
check "and Activated(show) shows it" wait_for 10 is_viewable "$NOTE"

# --- The desktop closes the session: the program makes it again.
portal_control CloseSessions
check "a closed session is made again" wait_for 15 calls_are CreateSession 3
check "and asked what it holds" wait_for 10 calls_are ListShortcuts 3
activate hide
check "Activated(hide) hides the note in the new session" wait_for 10 is_unmapped "$NOTE"
activate show
check "and Activated(show) shows it" wait_for 10 is_viewable "$NOTE"
check "nothing was bound anew" calls_are BindShortcuts 1
check "no message was shown" no_error_box
stop_app

# --- The same settings again: the portal still holds both, nothing is bound anew.
start_shown
check "a restart asks the portal what it holds" wait_for 15 calls_are ListShortcuts 4
activate hide
check "the binding of the earlier run works" wait_for 10 is_unmapped "$NOTE"
check "and nothing was bound again" calls_are BindShortcuts 1
activate show
check "shown" wait_for 10 is_viewable "$NOTE"
stop_app

# --- A changed hotkey binds again: F9 alone asks for Shift+F9, as the X11 grab does.
settings 1 "$CTRL_ALT_N" 1 "$F9"
start_shown
check "changed settings bind again" wait_for 15 calls_are BindShortcuts 2
check "with the new combination" bound_last 0 "show=CTRL+ALT+n(Show the note) hide=SHIFT+F9(Hide the note)"
activate hide
check "and the new binding hides" wait_for 10 is_unmapped "$NOTE"
stop_app

# --- A disabled hotkey is not bound; the desktop may still deliver it from an earlier run.
settings 0 "$CTRL_ALT_N" 1 "$F9"
start_shown
check "a restart with show disabled binds again" wait_for 15 calls_are BindShortcuts 3
check "hide alone" bound_last 0 "hide=SHIFT+F9(Hide the note)"
activate hide
check "hidden" wait_for 10 is_unmapped "$NOTE"
rm "$APP_DIR/data.bwk"
portal_control ActivateAnyway string:show
activate hide # handled after the show before it, and saves the note again
check "the hide after it saves again" wait_for 10 test -e "$APP_DIR/data.bwk"
check "Activated for an id not bound now does nothing" is_unmapped "$NOTE"
stop_app

# --- A backend that refuses the binding: no message, the program runs on with the key grabs.
portal_control SetBindAnswer uint32:2
settings 1 "$CTRL_ALT_M" 1 "$CTRL_ALT_H"
start_shown
check "the binding is asked for" wait_for 15 calls_are BindShortcuts 4
check "and refused" bound_last 2 "show=CTRL+ALT+m(Show the note) hide=CTRL+ALT+h(Hide the note)"
check "standard error says why" wait_for 10 said "did not bind the shortcuts"
check "the program runs on" app_running
check "with no message box" no_error_box
check "the show hotkey falls back to an X11 grab" wait_for 5 held_by_the_program 0x6d ctrl alt
stop_app
portal_control SetBindAnswer uint32:0

# --- No portal on the bus: the key grabs, and standard error says why.
stop_portal
settings 1 "$CTRL_ALT_N" 1 "$CTRL_ALT_H"
start_shown
check "standard error says there is no portal" wait_for 15 said "no desktop portal on the session bus"
check "which is asked again, as one may still be starting" said "asking the desktop portal again"
check "then the show hotkey is an X11 grab" wait_for 20 held_by_the_program 0x6e ctrl alt
check "and so is the hide hotkey" held_by_the_program 0x68 ctrl alt
check "the program runs on" app_running
check "with no message box" no_error_box
stop_app
log PASS
