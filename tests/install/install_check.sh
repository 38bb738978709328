#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that a desktop finds everything there:
# the programs, the desktop entry, the icon at the usual sizes, valid AppStream metainfo, the
# figure-file type that the desktop maps to vorlix, and the manual pages.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# The desktop of this check looks into the prefix first.
export XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$prefix/share:/usr/share"
export XDG_CONFIG_HOME="$prefix/config" XDG_CURRENT_DESKTOP=GNOME
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
for f in bin/vorlix bin/vorlix-automate share/applications/vorlix.desktop \
         share/metainfo/io.github.vorlix.Vorlix.metainfo.xml share/mime/packages/vorlix.xml \
         share/man/man1/vorlix.1 share/man/man1/vorlix-automate.1; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
# The manual pages format without a warning, as lintian checks them.
for page in vorlix vorlix-automate; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page $page(1) has warnings: $warnings"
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
grep -qx 'Exec=vorlix %f' "$desktop" || fail "the desktop entry does not pass a file"
grep -qx 'MimeType=application/x-vorlix;' "$desktop" || fail "the desktop entry does not declare the figure files"
desktop-file-validate "$desktop" | { grep -v ': hint: ' || true; } | grep . && fail "desktop-file-validate rejects the entry"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.vorlix.Vorlix.metainfo.xml" >/dev/null ||
  fail "appstreamcli rejects the metainfo"
metainfo="$prefix/share/metainfo/io.github.vorlix.Vorlix.metainfo.xml"
for tag in content_rating project_license developer_name screenshot; do
  grep -q "<$tag" "$metainfo" || fail "the metainfo has no $tag"
done

# The install rebuilt the prefix's MIME database: a *.vlx file is a figure file there, and
# vorlix opens it.
[ -f "$prefix/share/mime/mime.cache" ] || fail "the install did not rebuild the MIME database"
mkdir -p "$XDG_CONFIG_HOME"
printf '\001\000\000\000' >"$prefix/set.vlx"  # a count, as figure files begin
type=$(xdg-mime query filetype "$prefix/set.vlx")
[ "$type" = application/x-vorlix ] || fail "a .vlx file has the type '$type'"
# The install rebuilt the desktop database too, so the desktop offers vorlix for them.
grep -q '^application/x-vorlix=.*vorlix.desktop' "$prefix/share/applications/mimeinfo.cache" ||
  fail "the install did not rebuild the desktop database"
handler=$(xdg-mime query default application/x-vorlix)
[ "$handler" = vorlix.desktop ] || fail "figure files open with '$handler'"
examples=$(find "$prefix/share/vorlix/examples" -name '*.vlx' | wc -l)
[ "$examples" -ge 8 ] || fail "only $examples example sets are installed"
# The installed program finds its encoding module where the install put it, and records.
clip="$prefix/clip.apng"
recorded=$(echo "record $clip 1 2" | QT_QPA_PLATFORM=offscreen "$prefix/bin/vorlix-automate" 2>/dev/null)
[ -z "$recorded" ] && [ -s "$clip" ] || fail "the installed vorlix-automate does not record: $recorded"
# The statistics window's module lies where the installed program looks for it: beside the
# encoding module.
modules=$(dirname "$(find "$prefix" -name vorlix-encoders.so)")
[ -f "$modules/vorlix-statistics.so" ] || fail "the statistics module is not beside the encoding module"
echo "install: programs, desktop entry, icons, metainfo, figure-file type, recording and statistics in place"
