#!/usr/bin/env bash
# Makes the Debian package with scripts/package.sh in a build folder of its own and checks it:
# lintian reports no error and no warning that the package's overrides do not explain with a
# reason, the fields a distribution relies on, the copyright and changelog, and compressed
# manual pages.
# Usage: debian_package_test.sh SOURCE_FOLDER PACKAGE_BUILD_FOLDER
set -u
source=$1
folder=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
if ! command -v lintian >/dev/null; then
  echo "FAIL: lintian is missing (scripts/install-deps.sh tests installs it)"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source/scripts/package.sh" "$folder" >"$work/package.log" 2>&1
package=$(tail -n 1 "$work/package.log")
if [ ! -f "$package" ]; then
  tail -n 40 "$work/package.log"
  echo "FAIL: scripts/package.sh made no package"
  exit 1
fi
dpkg-deb -x "$package" "$work/root"

# Tags the overrides explain show as "O:"; an error or a warning they do not, as "E:" or "W:".
lintian --fail-on none --display-info --show-overrides "$package" >"$work/lintian.log" 2>&1 ||
  fail "lintian did not run"
cat "$work/lintian.log"
! grep -E '^[EW]:' "$work/lintian.log" || fail "lintian reports the errors or warnings above"
# Every override follows a comment giving its reason, which lintian shows with it.
overrides=$work/root/usr/share/lintian/overrides/zeto
if [ -f "$overrides" ]; then
  awk '/^[^#[:space:]]/ && previous !~ /^#/ { print "override without a reason: " $0; bad = 1 }
       { previous = $0 } END { exit bad }' "$overrides" || fail "$(cat "$overrides")"
fi

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Recommends)" = "qt6-wayland" ] || fail "Recommends: $(field Recommends)"
field Suggests | grep -q 'pulseaudio | pipewire-pulse' || fail "Suggests: $(field Suggests)"
version=$(field Version)
awk 'length($0) > 80 { exit 1 }' < <(field Description) ||
  fail "a description line is longer than 80 columns"

doc=$work/root/usr/share/doc/zeto
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[ "$(head -n 1 "$doc/copyright")" = "Format: $format" ] ||
  fail "the copyright file is not in the machine-readable format"
grep -q '^License: MIT$' "$doc/copyright" || fail "the copyright file names no MIT licence"
zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -qF "zeto ($version)" ||
  fail "the changelog's first entry is not version $version"
for page in man/man1/zeto.1.gz man/ja/man1/zeto.1.gz; do
  gzip -t "$work/root/usr/share/$page" 2>/dev/null || fail "no compressed manual page $page"
done

# The program was built with the hardening flags: fortified functions and immediate binding.
grep -q '^CMAKE_CXX_FLAGS:STRING=.*-D_FORTIFY_SOURCE=' "$folder/CMakeCache.txt" ||
  fail "the package build is not fortified"
readelf -d "$work/root/usr/bin/zeto" | grep -q BIND_NOW || fail "the program is not linked with bind-now"

[ $failures -eq 0 ] && echo "PASS" || { echo "$failures failure(s)"; exit 1; }
