#!/usr/bin/env bash
# The tray with a real StatusNotifierItem host: Debian 12's xfce4-panel with its systray plugin (the
# "Status Tray" of 4.18) on Xvfb and a private session bus. The panel owns the StatusNotifierWatcher,
# draws the program's icon, calls Activate on a click and draws the menu from the program's dbusmenu.
# The panel starts before the program: Qt decides once, at start, whether a D-Bus tray is there.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wayland_lib.sh"
e2e_setup "$1"
SHOTS="$E2E_TMP/screenshots"
mkdir -p "$SHOTS"

# A panel of one plugin, the systray, along the top edge; xfconfd (started by the bus) reads it.
channel="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$channel"
cat >"$channel/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML

# A session bus that starts xfconfd when the panel asks for it.
start_service_bus
activation_environment DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME HOME
"${_vd_tied[@]}" xfce4-panel --disable-wm-check >"$E2E_TMP/panel.log" 2>&1 &
PANEL_PID=$!
E2E_PIDS+=($PANEL_PID)
check "the panel's systray plugin owns the StatusNotifierWatcher" \
    wait_for 20 bus_has org.kde.StatusNotifierWatcher

# The plugin runs in a wrapper process of its own; its window in the panel is where the icon is drawn.
plugin_pid() { pgrep -f 'wrapper-2.0 .*libsystray.so' | head -n 1; }
plugin_window() {
    local w pid
    pid=$(plugin_pid) || return 1
    for w in $(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null || true); do
        if [ "$(win_y "$w")" -ge 0 ] && [ "$(win_h "$w")" -le 40 ] && [ "$(win_w "$w")" -le 200 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
wait_for 10 plugin_window || fail "the systray plugin has no window in the panel"
PLUGIN=$(plugin_window)
# Distinct colours in the plugin's place on screen: the empty tray is the panel's one colour.
tray_colours() {
    screenshot "$SHOTS/now.png"
    convert "$SHOTS/now.png" -crop "$(win_w "$PLUGIN")x$(win_h "$PLUGIN")+$(win_x "$PLUGIN")+$(win_y "$PLUGIN")" \
        +repage -format '%k' info:
}
icon_drawn() { [ "$(tray_colours)" -gt 8 ]; }
check "the tray is empty before the program starts" test "$(tray_colours)" -le 8

printf '[settings]\r\nminimize=1\r\ncursormove=0\r\n' >"$APP_DIR/settings.bwk"
printf 'hello' >"$APP_DIR/data.bwk"
registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null | grep -q '/StatusNotifierItem"'
}
start_app
check "the program's item is registered with the panel's watcher" wait_for 15 registered
wait_note_window
check "the start-up minimise hides the note into the panel" wait_for 10 is_unmapped "$NOTE"
check "the panel draws the icon" wait_for 10 icon_drawn
cp "$SHOTS/now.png" "$SHOTS/icon.png"

click_plugin() { # click_plugin BUTTON : on the middle of the icon's place
    xdotool mousemove --window "$PLUGIN" $(($(win_w "$PLUGIN") / 2)) $(($(win_h "$PLUGIN") / 2)) click "$1"
}
# The panel's menu: a pop-up window of the plugin's process below the panel.
panel_menu() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$(plugin_pid)" 2>/dev/null || true); do
        if [ "$w" != "$PLUGIN" ] && [ "$(win_h "$w")" -gt 60 ] && [ "$(win_y "$w")" -ge 20 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
no_panel_menu() { ! panel_menu >/dev/null; }
visible_window() { [ -n "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null)" ]; }
# open_menu_at N : a right click on the icon, then the Nth item (the separator is skipped) and Return.
open_menu_at() {
    click_plugin 3
    wait_for 5 panel_menu || fail "a right click on the icon opened no menu"
    local keys=()
    for ((i = 0; i < $1; i++)); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
    wait_for 5 no_panel_menu || fail "the menu did not close"
}

click_plugin 1
check "a click on the icon shows the note" wait_for 10 is_viewable "$NOTE"

click_plugin 3
check "a right click opens the panel's menu" wait_for 5 panel_menu
screenshot "$SHOTS/menu.png"
MENU=$(panel_menu)
convert "$SHOTS/menu.png" -crop "$(win_w "$MENU")x$(win_h "$MENU")+$(win_x "$MENU")+$(win_y "$MENU")" \
    +repage "$SHOTS/menu-only.png"
# Four items and a separator: 1 + 4 rows of the panel's menu font.
check "with four items and a separator" test "$(win_h "$MENU")" -gt 80
xdotool key Escape
check "Esc closes it" wait_for 5 no_panel_menu

open_menu_at 4
check "the fourth item, About, opens the about window" wait_for 10 visible_window "Blotwick - About"
xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Blotwick - About$' windowclose 2>/dev/null ||
    xdotool key Escape
open_menu_at 3
check "the third, Options, opens the options window" wait_for 10 visible_window "Blotwick - Options"
xdotool key Escape
printf 'hello, world' >"$APP_DIR/expected.txt"
xdotool windowfocus --sync "$NOTE" 2>/dev/null || true
xdotool key ctrl+End
xdotool type ', world'
rm -f "$APP_DIR/data.bwk"
open_menu_at 2
check "the second, Exit, ends the program" wait_for 10 app_ended
check "having saved the note" cmp -s "$APP_DIR/data.bwk" "$APP_DIR/expected.txt"
unregistered() { ! registered; }
check "and the item is gone from the watcher" wait_for 5 unregistered
log PASS
