#!/usr/bin/env bash
# Validates the desktop entry and the metainfo installed under a /usr folder: desktop-file-validate
# says nothing, and appstreamcli finds nothing, not even a pedantic hint, but the one below.
# Prints what they found; the status is 1 when they found anything.
# Usage: desktop_files_valid.sh USR_FOLDER
set -u
usr=$1
bad=0
found=$(desktop-file-validate "$usr/share/applications/org.zeto.ZETO.desktop" 2>&1)
if [ -n "$found" ]; then
  echo "the desktop entry does not validate: $found"
  bad=1
fi
# The component is named as the desktop entry, which the program also announces to the desktop
# (and docks keep in their launchers), so its ID keeps its capitals.
found=$(appstreamcli validate --pedantic --no-net "$usr/share/metainfo/org.zeto.ZETO.metainfo.xml" 2>&1)
if grep -E '^[A-Z]: ' <<<"$found" | grep -qv ': cid-contains-uppercase-letter '; then
  echo "the metainfo does not validate: $found"
  bad=1
fi
exit $bad
