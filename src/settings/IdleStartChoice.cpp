// Reading and writing the idle start under its own section of the configuration file.
#include "settings/IdleStartChoice.h"

#include "platform/Profile.h"
#include "settings/StoredFlags.h"

namespace zeto {

namespace {

const QString kSection = QStringLiteral("IdleStart");
const QString kEnabledKey = QStringLiteral("Enabled");
const QString kWaitKey = QStringLiteral("WaitMinutes");

}  // namespace

IdleStartChoice ReadIdleStartChoice(const QString& configurationFile) {
    const ProfileDocument configuration = ProfileDocument::Load(configurationFile);
    IdleStartChoice choice;
    choice.Enabled = ToBool(configuration.ReadInt(kSection, kEnabledKey, 0));
    const int minutes = configuration.ReadInt(kSection, kWaitKey, IdleStartChoice::kDefaultMinutes);
    if (minutes >= IdleStartChoice::kMinimumMinutes &&
        minutes <= IdleStartChoice::kMaximumMinutes) {
        choice.WaitMinutes = minutes;
    }
    return choice;
}

Outcome WriteIdleStartChoice(const QString& configurationFile, const IdleStartChoice& choice) {
    ProfileDocument configuration = ProfileDocument::Load(configurationFile);
    // A section and keys of our own and short numbers always fit in a profile line.
    static_cast<void>(
        configuration.SetString(kSection, kEnabledKey, QString::number(ToBit(choice.Enabled))));
    static_cast<void>(
        configuration.SetString(kSection, kWaitKey, QString::number(choice.WaitMinutes)));
    return configuration.Save();
}

}  // namespace zeto
