#!/usr/bin/env bash
# make install / make uninstall into a prefix with awkward characters: the program, the menu entry under
# the app id with an Exec line that reads back as the program's path, the icon theme files; uninstall
# removes them (and the menu entry of earlier versions) and keeps the user's note.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(dirname "$(readlink -f "$1")")
tmp=$(mktemp -d /tmp/blotwick-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
# No backslash: CMake's install rules take it for a folder separator (scripts/install refuses it).
prefix="$tmp/my \$HOME \"100%\" \`x\` semi;colon"$'\t'tab

fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }

BUILD="$build" PREFIX="$prefix" "$root/scripts/install" >/dev/null
program="$prefix/opt/blotwick/blotwick"
[ -x "$program" ] || fail "the program is not installed"
ok "program in its own folder"
for size in 16 22 24 32 48 256; do
    f="$prefix/share/icons/hicolor/${size}x${size}/apps/blotwick.png"
    [ -s "$f" ] || fail "no ${size}px icon"
    file "$f" 2>/dev/null | grep -q "${size} x ${size}" || python3 -c "
import struct,sys
d=open(sys.argv[1],'rb').read(24)
w,h=struct.unpack('>II',d[16:24])
sys.exit(0 if (w,h)==(int(sys.argv[2]),)*2 else 1)" "$f" "$size" || fail "the ${size}px icon has the wrong size"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/blotwick.svg" ] || fail "no scalable icon"
ok "icons in the hicolor theme"

entry="$prefix/share/applications/org.blotwick.Blotwick.desktop"
[ -s "$entry" ] || fail "no menu entry"
# Read the Exec key back by the Desktop Entry rules and compare with the program's path.
python3 - "$entry" "$program" <<'PY' || fail "the Exec line does not name the program"
import sys
entry, program = sys.argv[1], sys.argv[2]
lines = open(entry, encoding="utf-8").read().splitlines()
assert lines[0] == "[Desktop Entry]", lines[0]
keys = dict(l.split("=", 1) for l in lines[1:] if "=" in l)
for k in ("Type", "Name", "Exec", "Icon"):
    assert k in keys, k
assert keys["Type"] == "Application" and keys["Name"] == "Blotwick" and keys["Icon"] == "blotwick"
def unescape_string(v):
    out, i = [], 0
    while i < len(v):
        c = v[i]
        if c == "\\" and i + 1 < len(v):
            out.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}[v[i + 1]]); i += 2
        else:
            out.append(c); i += 1
    return "".join(out)
def split_exec(v):
    args, cur, i, quoted, has = [], [], 0, False, False
    while i < len(v):
        c = v[i]
        if quoted:
            if c == "\\" and i + 1 < len(v) and v[i + 1] in '"`$\\':
                cur.append(v[i + 1]); i += 2; continue
            if c == '"':
                quoted = False; i += 1; continue
            cur.append(c); i += 1; continue
        if c == '"':
            quoted, has = True, True; i += 1; continue
        if c == " ":
            if cur or has: args.append("".join(cur)); cur, has = [], False
            i += 1; continue
        if c == "%":
            assert v[i + 1] == "%", "field code in Exec"
            cur.append("%"); i += 2; continue
        cur.append(c); i += 1
    assert not quoted
    if cur or has: args.append("".join(cur))
    return args
def unpercent(a):
    return a.replace("%%", "%")
args = [unpercent(a) for a in split_exec(unescape_string(keys["Exec"]))]
assert args == [program], (args, program)
PY
ok "menu entry with a correctly quoted Exec"
# The freedesktop validator finds nothing to say about it: no error, no warning, no hint.
validation=$(desktop-file-validate "$entry" 2>&1) || fail "the menu entry fails desktop-file-validate: $validation"
[ -z "$validation" ] || fail "desktop-file-validate remarks on the menu entry: $validation"
ok "the menu entry passes desktop-file-validate"

# The user's note lives beside the program; uninstall keeps it. An earlier version's menu entry goes.
printf 'my note' >"$prefix/opt/blotwick/data.bwk"
cp "$entry" "$prefix/share/applications/blotwick.desktop"
PREFIX="$prefix" "$root/scripts/uninstall" >/dev/null
[ ! -e "$program" ] || fail "the program is still there"
[ ! -e "$entry" ] || fail "the menu entry is still there"
[ -z "$(find "$prefix/share" -type f)" ] || fail "files left: $(find "$prefix/share" -type f)"
[ "$(cat "$prefix/opt/blotwick/data.bwk")" = "my note" ] || fail "uninstall removed the note"
ok "uninstall removes what install put there and keeps the note"

rm "$prefix/opt/blotwick/data.bwk"
BUILD="$build" PREFIX="$prefix" "$root/scripts/install" >/dev/null
PREFIX="$prefix" "$root/scripts/uninstall" >/dev/null
[ ! -e "$prefix/opt/blotwick" ] || fail "the empty program folder stayed"
ok "an empty program folder goes too"

if BUILD="$build" PREFIX="$tmp/back\\slash" "$root/scripts/install" >/dev/null 2>&1; then
    fail "a prefix with a backslash was taken"
fi
[ ! -e "$tmp/back" ] && [ ! -e "$tmp/back\\slash" ] || fail "a refused prefix left files behind"
ok "a prefix with a backslash is refused, with nothing installed"
echo PASS
