#!/usr/bin/env bash
# The version lives in one place, the top-level CMakeLists.txt's project(VERSION): the files that name
# it again, which cannot be generated (the package's changelog, the AppStream releases, the manual
# page's title line), must name the same one.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$1
metainfo=$root/app/org.blotwick.Blotwick.metainfo.xml

fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }

newest=$(python3 - "$metainfo" <<'PY'
import sys, xml.etree.ElementTree as ET
releases = ET.parse(sys.argv[1]).getroot().find("releases")
print(releases[0].get("version"))
PY
)
[ "$newest" = "$version" ] || fail "the metadata's newest release is $newest, the build's version $version"
changelog=$(cd "$root" && dpkg-parsechangelog -S Version)
[ "$changelog" = "$version" ] || fail "debian/changelog says $changelog, the build's version $version"
title=$(grep -m1 '^\.TH ' "$root/app/blotwick.1")
[[ $title == *"\"Blotwick $version\""* ]] || fail "the manual page's title line names another version: $title"
ok "metadata, package and manual page name version $version"
