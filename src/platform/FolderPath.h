// Folder paths as the program keeps them: ending in the separator, so a file name follows directly.
#pragma once

#include <QString>

namespace zeto {

// `folder` with one "/" appended unless it already ends in one.
inline QString WithTrailingSeparator(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

}  // namespace zeto
