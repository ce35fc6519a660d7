#!/usr/bin/env bash
# Makes the Debian package with scripts/package.sh in a build folder of its own and checks it:
# lintian, pedantic and with its informational and experimental tags, reports no tag that the
# package's overrides do not explain with a reason; the desktop files validate; the changelog, the
# manual pages and the metainfo carry the release's version and date; the copyright names the
# source and a contact; the manual pages lint clean; the program and its library are hardened.
# Usage: debian_package_test.sh SOURCE_FOLDER PACKAGE_BUILD_FOLDER
set -u
source=$1
folder=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
for tool in lintian mandoc; do
  if ! command -v $tool >/dev/null; then
    echo "FAIL: $tool is missing (scripts/install-deps.sh tests installs it)"
    exit 1
  fi
done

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
usr=$work/root/usr

# Tags the overrides explain show as "O:", each after its reason ("N:"); any other tag line
# ("E:", "W:", "I:", "P:", "X:", ...) is one they do not explain.
lintian --pedantic --info --display-info --display-experimental --show-overrides --fail-on none \
  "$package" >"$work/lintian.log" 2>&1 || fail "lintian did not run"
cat "$work/lintian.log"
! grep -E '^[A-Z]: ' "$work/lintian.log" | grep -Ev '^[NO]: ' ||
  fail "lintian reports the tags above without an override"
# Every override follows a comment giving its reason, directly or after other overrides it
# gives the reason for (lintian shows the comment with each).
overrides=$usr/share/lintian/overrides/zeto
if [ -f "$overrides" ]; then
  awk '/^#/ { reason = 1 } /^$/ { reason = 0 }
       /^[^#[:space:]]/ && !reason { print "override without a reason: " $0; bad = 1 }
       END { exit bad }' "$overrides" || fail "$(cat "$overrides")"
fi

found=$(bash "$(dirname "$0")/desktop_files_valid.sh" "$usr") || fail "$found"

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Recommends)" = "qt6-wayland" ] || fail "Recommends: $(field Recommends)"
field Suggests | grep -q 'pulseaudio | pipewire-pulse' || fail "Suggests: $(field Suggests)"
awk 'length($0) > 80 { exit 1 }' < <(field Description) ||
  fail "a description line is longer than 80 columns"

# The release: the version the project names, dated as the commit built (or as the builder's
# SOURCE_DATE_EPOCH says).
version=$(field Version)
release=${version%-*}
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct HEAD 2>/dev/null)}
doc=$usr/share/doc/zeto
zcat "$doc/changelog.Debian.gz" >"$work/changelog"
head -n 1 "$work/changelog" | grep -qF "zeto ($version)" ||
  fail "the changelog's first entry is not version $version"
metainfo=$usr/share/metainfo/org.zeto.ZETO.metainfo.xml
pages=(man/man1/zeto.1.gz man/ja/man1/zeto.1.gz)
if [ -n "$epoch" ]; then
  day=$(date -u -d "@$epoch" +%F)
  grep -qF " -- $(field Maintainer)  $(LC_ALL=C date -u -R -d "@$epoch")" "$work/changelog" ||
    fail "the changelog is not signed on the release's date: $(grep '^ -- ' "$work/changelog")"
  grep -qF "<release version=\"$release\" date=\"$day\"/>" "$metainfo" ||
    fail "the metainfo names no release $release of $day: $(grep '<release ' "$metainfo")"
  for page in "${pages[@]}"; do
    zcat "$usr/share/$page" | head -n 1 | grep -qF ".TH ZETO 1 $day \"ZETO $release\"" ||
      fail "$page is not dated $day for ZETO $release: $(zcat "$usr/share/$page" | head -n 1)"
  done
fi
for page in "${pages[@]}"; do
  zcat "$usr/share/$page" >"$work/zeto.1"
  mandoc -T lint -W warning "$work/zeto.1" >"$work/lint" 2>&1
  [ -s "$work/lint" ] && fail "mandoc finds fault with $page: $(cat "$work/lint")"
done

format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[ "$(head -n 1 "$doc/copyright")" = "Format: $format" ] ||
  fail "the copyright file is not in the machine-readable format"
for header in Upstream-Name Upstream-Contact Source; do
  sed '/^$/q' "$doc/copyright" | grep -q "^$header: ." || fail "the copyright file has no $header"
done
grep -q '^License: MIT$' "$doc/copyright" || fail "the copyright file names no MIT licence"

# The program was built with the hardening flags: fortified functions and immediate binding.
grep -q '^CMAKE_CXX_FLAGS:STRING=.*-D_FORTIFY_SOURCE=' "$folder/CMakeCache.txt" ||
  fail "the package build is not fortified"
readelf -d "$usr/bin/zeto" | grep -q BIND_NOW || fail "the program is not linked with bind-now"
library=$(find "$usr/lib" -name libzeto-ui.so)
if [ -z "$library" ]; then
  fail "the package holds no window modes' library libzeto-ui.so"
else
  readelf -d "$library" | grep -q BIND_NOW ||
    fail "the window modes' library is not linked with bind-now"
fi

[ $failures -eq 0 ] && echo "PASS" || { echo "$failures failure(s)"; exit 1; }
