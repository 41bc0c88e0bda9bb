#!/usr/bin/env bash
# The files a desktop and a packager see: the menu entry and the AppStream metadata pass the desktop's
# validators, the manual page formats without a warning, and
# `cmake --install` puts each file where the desktop looks for it, under --prefix and DESTDIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
version=$2
tmp=$(mktemp -d /tmp/blotwick-files.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }

entry=$root/app/org.blotwick.Blotwick.desktop
metainfo=$root/app/org.blotwick.Blotwick.metainfo.xml

out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate remarks on the menu entry: $out"
grep -qx 'Exec=blotwick' "$entry" || fail "the system's menu entry does not start blotwick from the PATH"
ok "the menu entry passes desktop-file-validate"

# The app id has capitals, as the menu entry's name and the Wayland app id that desktops already know
# (a pedantic remark, not a warning); anything else fails. The developer is named the way AppStream 1.0
# asks (Debian 13), with a <developer> tag; AppStream before 1.0 (Debian 12's 0.16) calls that tag
# unknown, which is a remark of its age alone.
out=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli: $out"
old_appstream=$(appstreamcli --version | awk '/version/ { split($NF, v, "."); print (v[1] < 1) }')
remarks=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v ' cid-contains-uppercase-letter ' |
    { if [ "$old_appstream" = 1 ]; then grep -vx 'I: [^ ]* unknown-tag developer'; else cat; fi; } || true)
[ -z "$remarks" ] || fail "appstreamcli remarks on the metadata: $remarks"
ok "the AppStream metadata passes appstreamcli validate --pedantic"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/app/blotwick.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page: $warnings"
ok "the manual page formats without warnings"

# A packager's install: the prefix in the paths, DESTDIR in front of them.
DESTDIR=$tmp/stage cmake --install "$build" --prefix /usr >/dev/null
expected="usr/bin/blotwick
usr/share/applications/org.blotwick.Blotwick.desktop
usr/share/icons/hicolor/16x16/apps/blotwick.png
usr/share/icons/hicolor/22x22/apps/blotwick.png
usr/share/icons/hicolor/24x24/apps/blotwick.png
usr/share/icons/hicolor/256x256/apps/blotwick.png
usr/share/icons/hicolor/32x32/apps/blotwick.png
usr/share/icons/hicolor/48x48/apps/blotwick.png
usr/share/icons/hicolor/scalable/apps/blotwick.svg
usr/share/man/man1/blotwick.1
usr/share/metainfo/org.blotwick.Blotwick.metainfo.xml"
found=$(cd "$tmp/stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "cmake --install with DESTDIR installed:
$found"
[ -x "$tmp/stage/usr/bin/blotwick" ] || fail "the program is not executable"
cmp -s "$tmp/stage/usr/share/applications/org.blotwick.Blotwick.desktop" "$entry" ||
    fail "the installed menu entry is not the system's"
ok "cmake --install --prefix /usr with DESTDIR puts each file in its place"

# The desktop finds them together: the metadata's launchable is the installed menu entry, and the
# icon the entry names is in the theme.
out=$(appstreamcli validate-tree --no-net --no-color "$tmp/stage" 2>&1) || fail "appstreamcli validate-tree: $out"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -s "$tmp/stage/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon named $icon in the theme"
ok "appstreamcli finds the metadata's menu entry in the installed tree, and the entry's icon is there"

cmake --install "$build" --prefix "$tmp/other" >/dev/null
[ -x "$tmp/other/bin/blotwick" ] && [ -s "$tmp/other/share/metainfo/org.blotwick.Blotwick.metainfo.xml" ] ||
    fail "cmake --install --prefix elsewhere"
[ ! -e "$tmp/other/opt" ] || fail "a full install put the user's portable copy in place too"
ok "cmake --install --prefix another place"
echo PASS
