// Loading the start-up list from the configuration file and saving it back.
#include "settings/Configuration.h"

#include <QFileInfo>
#include <cstdint>
#include <limits>

#include "platform/Profile.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"
#include "settings/StoredFlags.h"

namespace zeto {

namespace {

const QString kListSection = QStringLiteral("DataFile");
const QString kOrderSection = QStringLiteral("Random");
const QString kOrderKey = QStringLiteral("DisRand");
// Room for 99 bytes and the terminating NUL.
constexpr int kValueBufferSize = 100;

// The program holds both values as 16-bit integers; a hand-edited value outside that range
// counts as no value.
int ReadStoredInteger(const QString& file, const QString& section, const QString& key) {
    const int value = ReadProfileInt(file, section, key, 0);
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

void LoadConfiguration(AppState& state, MessageBoxes& messages) {
    const QString file = ConfigurationFile(state);
    state.RandomOrder = ToBool(ReadStoredInteger(file, kOrderSection, kOrderKey));
    const int count = ReadStoredInteger(file, kListSection, QStringLiteral("FileSuu"));

    state.Settings.assign(1, DisplaySetting{});
    int j = 0;
    for (int i = 0; i < count; ++i) {
        // The key index is the position in the file's list, not in Settings.
        state.Settings.back() = DisplaySetting{};
        state.Settings.back().FilePath = WithoutTrailingNulls(
            ReadProfileString(file, kListSection, IndexedKey(QStringLiteral("File"), i), QString(),
                              kValueBufferSize));
        if (IsUsableEntry(state, j) && LoadSettingsFile(state, j, messages)) {
            ++j;
            state.Settings.emplace_back();
        }
    }

    if (j > 0) {
        state.Settings.pop_back();
    } else {
        SetDefaults(state, 0);
    }
}

bool Save(const AppState& state, bool randomOrderSelected) {
    const QString file = ConfigurationFile(state);
    bool written = WriteProfileString(file, kListSection, QStringLiteral("Filesuu"),
                                      QString::number(state.Settings.size()));
    for (std::size_t i = 0; i < state.Settings.size(); ++i) {
        written &= WriteProfileString(file, kListSection,
                                      IndexedKey(QStringLiteral("File"), static_cast<int>(i)),
                                      state.Settings[i].FilePath);
    }
    written &= WriteProfileString(file, kOrderSection, kOrderKey,
                                  QString::number(ToBit(randomOrderSelected)));
    return written;
}

bool IsUsableEntry(const AppState& state, int j) {
    const QString& path = state.Settings.at(static_cast<std::size_t>(j)).FilePath;
    if (!FileExists(path)) {
        return false;
    }
    for (int k = 0; k < j; ++k) {
        if (state.Settings[static_cast<std::size_t>(k)].FilePath == path) {
            return false;
        }
    }
    return true;
}

bool FileExists(const QString& path) {
    if (path.isEmpty() || path.contains(u'*') || path.contains(u'?')) {
        return false;
    }
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString WithoutTrailingNulls(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QChar(u'\0')) {
        --end;
    }
    return text.left(end);
}

}  // namespace zeto
