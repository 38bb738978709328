#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that a desktop finds everything there:
# the programs, the desktop entry, the icon at the usual sizes and valid AppStream metainfo.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
for f in bin/vorlix bin/vorlix-automate share/applications/vorlix.desktop \
         share/metainfo/io.github.vorlix.Vorlix.metainfo.xml; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vorlix.png"
  [ -f "$icon" ] || fail "missing the ${size}px icon"
  identify -format '%wx%h' "$icon" | grep -qx "${size}x${size}" || fail "the ${size}px icon has the wrong size"
done
desktop="$prefix/share/applications/vorlix.desktop"
grep -qx 'Name=Vorlix' "$desktop" || fail "the desktop entry is not named Vorlix"
grep -qx 'Icon=vorlix' "$desktop" || fail "the desktop entry does not name the icon"
grep -qx 'Categories=Education;Game;' "$desktop" || fail "the desktop entry's categories are wrong"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.vorlix.Vorlix.metainfo.xml" >/dev/null ||
  fail "appstreamcli rejects the metainfo"
echo "install: programs, desktop entry, icons and metainfo in place"
