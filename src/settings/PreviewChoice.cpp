// Reading and writing whether the settings window shows its preview.
#include "settings/PreviewChoice.h"

#include "platform/Profile.h"
#include "settings/StoredFlags.h"

namespace zeto {

namespace {

const QString kSection = QStringLiteral("Preview");
const QString kKey = QStringLiteral("Show");

}  // namespace

bool ReadPreviewShown(const QString& configurationFile) {
    return ToBool(ProfileDocument::Load(configurationFile).ReadInt(kSection, kKey, 1));
}

Outcome WritePreviewShown(const QString& configurationFile, bool shown) {
    ProfileDocument configuration = ProfileDocument::Load(configurationFile);
    // A section and key of our own and a digit always fit in a profile line.
    static_cast<void>(configuration.SetString(kSection, kKey, QString::number(ToBit(shown))));
    return configuration.Save();
}

}  // namespace zeto
