#!/usr/bin/env bash
# The Debian package: built by `make deb`'s script (dpkg-buildpackage, then lintian with no error or
# warning left), its fields and files checked, unpacked into a temporary root (dpkg-deb -x), and run from
# there by an ordinary user, for whom the program's folder is read-only: the note is saved in that user's
# data folder, and the menu entry, icon and metadata are where the desktop looks for them.
. "$(dirname "$0")/../e2e/lib.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(dirname "$(readlink -f "$1")")
version=$2
e2e_prepare "$1"
chmod 0755 "$E2E_TMP"

started=$SECONDS
DEB_DIR="$build/package" "$root/scripts/deb" >"$E2E_TMP/deb.log" 2>&1 || {
    tail -n 60 "$E2E_TMP/deb.log"
    fail "the package did not build, or lintian found fault with it"
}
log "ok: the package built and lintian passed it ($((SECONDS - started)) s)"
grep -E '^[EW]: ' "$build/package/lintian.log" && fail "lintian remarks (above)"
deb=$(ls "$build/package/blotwick_${version}_"*.deb)

field() { dpkg-deb -f "$deb" "$1"; }
check "the package is in section utils" test "$(field Section)" = utils
check "its version is the program's" test "$(field Version)" = "$version"
check "it depends on the Qt libraries the program links" bash -c '[[ "$1" == *libqt6widgets6* && "$1" == *libqt6dbus6* && "$1" == *libc6* ]]' _ "$(field Depends)"
check "and on the X11 platform plugin" bash -c '[[ "$1" == *qt6-qpa-plugins* ]]' _ "$(field Depends)"

unpacked=$E2E_TMP/root
dpkg-deb -x "$deb" "$unpacked"
share=$unpacked/usr/share
check "the copyright file is in the machine-readable format" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$share/doc/blotwick/copyright"
check "the manual page" test -s "$share/man/man1/blotwick.1.gz"
check "the menu entry in the desktop's applications folder" grep -qx 'Exec=blotwick' "$share/applications/org.blotwick.Blotwick.desktop"
check "the icon it names in the hicolor theme" test -s "$share/icons/hicolor/48x48/apps/blotwick.png" -a -s "$share/icons/hicolor/scalable/apps/blotwick.svg"
check "the metadata where software centres read it" grep -q '<launchable type="desktop-id">org.blotwick.Blotwick.desktop</launchable>' "$share/metainfo/org.blotwick.Blotwick.metainfo.xml"
check "appstreamcli finds them together" appstreamcli validate-tree --no-net --no-color "$unpacked"

# Run from the unpacked root as an ordinary user: /usr/bin is not theirs to write.
start_display
start_tray
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || fail "running as root needs setpriv and a user 'nobody'"
    RUN_AS=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
else
    RUN_AS=()
fi
home=$E2E_TMP/user
mkdir -p -m 0700 "$home/runtime"
[ "$(id -u)" = 0 ] && chown -R nobody "$home"
APP_DIR=$unpacked/usr/bin
(cd "$E2E_TMP" && exec "${RUN_AS[@]}" env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    XDG_CONFIG_HOME="$home/config" "$APP_DIR/blotwick" >>"$APP_LOG" 2>&1) &
APP_PID=$!
E2E_PIDS+=($APP_PID)
wait_tray_icon
wait_for 10 note_window || fail "no note window"
NOTE=$(note_window)
check "the note goes into the tray at start" wait_for 10 is_unmapped "$NOTE"
click_tray_icon 1
check "the tray click shows the note" wait_for 5 is_viewable "$NOTE"
xdotool mousemove --window "$NOTE" 100 60 click 1
xdotool key ctrl+End
xdotool type --delay 5 "packaged"
xdotool key Escape
check "Esc hides the note" wait_for 5 is_unmapped "$NOTE"
data_folder=$home/.local/share/blotwick
check "the note is saved in the user's data folder" wait_for 5 grep -q packaged "$data_folder/data.bwk"
check "which is the user's alone" test "$(stat -c %a "$data_folder")" = 700
check "and nothing beside the program" test "$(ls -A "$APP_DIR")" = blotwick
check "standard error says where the note is kept" grep -qF "are kept in $data_folder/." "$APP_LOG"
log PASS
