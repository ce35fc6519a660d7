// Loading the start-up list from the configuration file and saving it back.
#include "settings/Configuration.h"

#include <QSet>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/Profile.h"
#include "platform/RegularFile.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"
#include "settings/StoredFlags.h"

namespace zeto {

namespace {

const QString kListSection = QStringLiteral("DataFile");
const QString kOrderSection = QStringLiteral("Random");
const QString kOrderKey = QStringLiteral("DisRand");

// The program holds both values as 16-bit integers; a hand-edited value outside that range
// counts as no value.
int ReadStoredInteger(const ProfileDocument& configuration, const QString& section,
                      const QString& key) {
    const int value = configuration.ReadInt(section, key, 0);
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return 0;
    }
    return value;
}

}  // namespace

QString ConfigurationFile(const AppState& state) {
    return state.SettingsFolder + QStringLiteral("ZETO.ini");
}

QString IndexedKey(const QString& word, int index) {
    return word + u' ' + QString::number(index);
}

// The file is read once; every listed path is checked against the ones kept so far through a
// hash set, so a long list loads in time proportional to its length.
std::vector<Outcome> LoadConfiguration(AppState& state) {
    std::vector<Outcome> problems;
    const ProfileDocument configuration = ProfileDocument::Load(ConfigurationFile(state));
    state.RandomOrder = ToBool(ReadStoredInteger(configuration, kOrderSection, kOrderKey));
    const int count = ReadStoredInteger(configuration, kListSection, QStringLiteral("FileSuu"));

    state.Settings.assign(1, DisplaySetting{});
    QSet<QString> kept;
    for (int i = 0; i < count; ++i) {
        // The key index is the position in the file's list, not in Settings.
        DisplaySetting& record = state.Settings.back();
        record = DisplaySetting{};
        record.FilePath = WithoutTrailingNulls(configuration.ReadString(
            kListSection, IndexedKey(QStringLiteral("File"), i), QString()));
        // A duplicate is skipped without a message.
        if (!FileExists(record.FilePath) || kept.contains(record.FilePath)) {
            continue;
        }
        Outcome read = ReadSettingsFile(record);
        // A file read in part is kept with what was read; its reason is shown all the same.
        const bool keep = !read.Failed();
        if (!read.Ok()) {
            problems.push_back(std::move(read));
        }
        if (keep) {
            kept.insert(record.FilePath);
            state.Settings.emplace_back();
        }
    }

    if (!kept.isEmpty()) {
        state.Settings.pop_back();
    } else {
        SetDefaults(state, 0);
    }
    return problems;
}

Outcome SaveFileList(const AppState& state, bool randomOrderSelected) {
    ProfileDocument configuration = ProfileDocument::Load(ConfigurationFile(state));
    bool stored = configuration.SetString(kListSection, QStringLiteral("Filesuu"),
                                          QString::number(state.Settings.size()));
    for (std::size_t i = 0; i < state.Settings.size(); ++i) {
        stored &= configuration.SetString(kListSection,
                                          IndexedKey(QStringLiteral("File"), static_cast<int>(i)),
                                          state.Settings[i].FilePath);
    }
    stored &= configuration.SetString(kOrderSection, kOrderKey,
                                      QString::number(ToBit(randomOrderSelected)));
    Outcome saved = configuration.Save();
    if (!saved.Failed() && !stored) {
        return Outcome::Failure(QStringLiteral("改行を含むパスは一覧に保存できません。"));
    }
    return saved;
}

bool FileExists(const QString& path) {
    if (path.isEmpty() || path.contains(u'*') || path.contains(u'?')) {
        return false;
    }
    return IsRegularFile(path);
}

QString WithoutTrailingNulls(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QChar(u'\0')) {
        --end;
    }
    return text.left(end);
}

}  // namespace zeto
