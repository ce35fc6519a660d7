// Checking a typed sound folder: it must hold the ten sounds 0.wav to 9.wav.
#include "editor/SoundFolderCheck.h"

#include "platform/CaseInsensitivePath.h"
#include "platform/FolderPath.h"
#include "settings/Configuration.h"

namespace zeto {

SoundFolderCheck CheckSoundFolder(const QString& text) {
    SoundFolderCheck check;
    check.trimmed = text;
    while (check.trimmed.endsWith(QLatin1Char(' '))) {
        check.trimmed.chop(1);
    }
    if (check.trimmed.isEmpty()) {
        check.outcome = SoundFolderCheck::Outcome::Empty;
        return check;
    }
    const QString folder = WithTrailingSeparator(check.trimmed);
    // The saver finds a sound whose name differs only in letter case, so the check does too.
    for (int digit = 0; digit <= 9; ++digit) {
        if (!FileExists(
                CaseInsensitivePath(folder + QString::number(digit) + QStringLiteral(".wav")))) {
            check.outcome = SoundFolderCheck::Outcome::MissingSound;
            check.missingDigit = digit;
            return check;
        }
    }
    check.folder = folder;
    return check;
}

}  // namespace zeto
