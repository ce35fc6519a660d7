#!/bin/bash
# The layer check (cmake/CheckIncludes.cmake) on a copy of src/saver: it passes as it is and with
# an include of QtCore, and fails, naming the file and line, with each planted include of another
# Qt module or by a relative path.
# Usage: include_check_test.sh CMAKE SOURCE_FOLDER QT_HEADERS
set -u
cmake=$1 source=$2 qt=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/src/saver" "$work/saver"

# Runs the check on the copy as zeto_saver's, which may use QtCore only.
check() {
    "$cmake" -DLIBRARY=zeto_saver -DFOLDER="$work/saver" -DQT_MODULES=Core -DQT_HEADERS="$qt" \
        -DSOURCE_ROOT="$work" -DSTAMP="$work/checked" -P "$source/cmake/CheckIncludes.cmake" \
        >"$work/said" 2>&1
}

# Plants `#include $1` as line 3 of the copy's Erase.cpp.
plant() {
    cp "$source/src/saver/Erase.cpp" "$work/saver/Erase.cpp"
    sed -i "3i #include $1" "$work/saver/Erase.cpp"
}

status=0
for allowed in '<QtCore/QString>' '<QElapsedTimer>' '<cmath>' '"saver/Steps.h"'; do
    plant "$allowed"
    if ! check; then
        echo "refused, though allowed: $allowed"
        cat "$work/said"
        status=1
    fi
done
for forbidden in '<QtGui/QImage>' '<QImage>' '<qimage.h>' '<QtWidgets>' \
    '"../platform/qt/SaverWindow.h"' '"saver/../platform/Host.h"'; do
    plant "$forbidden"
    rm -f "$work/checked"
    if check || [ -e "$work/checked" ]; then
        echo "not refused: $forbidden"
        status=1
    elif ! grep -qF "saver/Erase.cpp:3: error: #include $forbidden" "$work/said"; then
        echo "refused without naming the line: $forbidden"
        cat "$work/said"
        status=1
    fi
done
exit $status
