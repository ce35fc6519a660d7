// Writing and reading settings files: 35 lines of text, numbers in fixed columns.
#include "settings/SettingsFile.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/FileErrorReason.h"
#include "platform/FileReplacement.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "settings/FieldReader.h"
#include "settings/StoredFlags.h"

namespace zeto {

namespace {

const QString kKindWord = QStringLiteral("ZETO");
const QString kLineEnd = QStringLiteral("\r\n");
constexpr qsizetype kColumnWidth = 14;
// A settings file is under a kilobyte; anything past a megabyte is some other kind of file.
constexpr qsizetype kSettingsFileLimit = 1024 * 1024;

// The file's flag for the display mode: 1 one by one; any other number reads as the grid.
int ModeFlag(DisplayMode mode) {
    return ToBit(mode == DisplayMode::OneByOne);
}
DisplayMode ModeOfFlag(std::int16_t flag) {
    return ToBool(flag) ? DisplayMode::OneByOne : DisplayMode::Grid;
}

// Sign position (space or minus), digits, one space: 1 is " 1 ", -1 is "-1 ".
QString NumberText(int value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(value < 0 ? -value : value) + QLatin1Char(' ');
}

// The numbers one after another, as the random flags line holds them.
QString RunTogetherLine(std::initializer_list<int> values) {
    QString line;
    for (int value : values) {
        line += NumberText(value);
    }
    return line + kLineEnd;
}

// Each number but the last padded with spaces to the next 14-character column.
QString ColumnLine(std::initializer_list<int> values) {
    QString line;
    qsizetype column = 0;
    for (int value : values) {
        line = line.leftJustified(column * kColumnWidth, QLatin1Char(' '));
        line += NumberText(value);
        ++column;
    }
    return line + kLineEnd;
}

QString ColorLine(const RGBTriple& color) {
    return ColumnLine({color.Red, color.Green, color.Blue});
}

// Quotes keep a comma, a line break or spaces at either end from changing the fields on reading;
// texts that need none are written as they are.
QString TextLine(const QString& text) {
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\r')) ||
                             text.contains(QLatin1Char('\n')) ||
                             text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (needsQuotes) {
        return QLatin1Char('"') + text + QLatin1Char('"') + kLineEnd;
    }
    return text + kLineEnd;
}

QString SettingsText(const DisplaySetting& record) {
    const auto& flags = record.RandomFlags;
    QString text = TextLine(kKindWord) + TextLine(record.DataFile) + TextLine(record.SoundFolder);
    text += RunTogetherLine({ToBit(flags[0]), ToBit(flags[1]), ToBit(flags[2]), ToBit(flags[3]),
                             ToBit(flags[4]), ToBit(flags[5]), ToBit(record.PlaySound)});
    text += TextLine(record.FontName);
    text += ColumnLine({record.FontSize, ToBit(record.FontBold), ToBit(record.FontItalic)});
    for (const RGBTriple& color : record.Colors) {
        text += ColorLine(color);
    }
    for (const RGBTriple& color : record.NumberColors) {
        text += ColorLine(color);
    }
    text += ColumnLine({static_cast<std::int16_t>(record.ColorType), record.Wait, record.FadeSpeed,
                        record.EraseInterval, record.WordLine});
    text += ColumnLine({ToBit(record.EraseOn), ToBit(record.FadeOut), ToBit(record.SameSpeed),
                        ModeFlag(record.Mode)});
    return text;
}

// A double quote would end a quoted field early, so such a text cannot be stored. Returns the
// name of the first field holding one, or an empty string.
QString FieldWithQuote(const DisplaySetting& record) {
    const std::array<std::pair<QString, QString>, 3> fields{{
        {QStringLiteral("データファイル"), record.DataFile},
        {QStringLiteral("サウンドフォルダー"), record.SoundFolder},
        {QStringLiteral("フォント"), record.FontName},
    }};
    for (const auto& [name, text] : fields) {
        if (text.contains(QLatin1Char('"'))) {
            return name;
        }
    }
    return QString();
}

QString WriteFailure(const QString& path, const QString& reason) {
    return QStringLiteral("設定ファイルを保存できませんでした。\n%1\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool ReadText(FieldReader& reader, QString& target) {
    const std::optional<QString> value = reader.ReadText();
    if (!value) {
        return false;
    }
    target = *value;
    return true;
}

bool ReadNumber(FieldReader& reader, std::int16_t& target) {
    const std::optional<std::int16_t> value = reader.ReadNumber();
    if (!value) {
        return false;
    }
    target = *value;
    return true;
}

bool ReadNumber(FieldReader& reader, ColorRule& target) {
    std::int16_t number = 0;
    if (!ReadNumber(reader, number)) {
        return false;
    }
    target = static_cast<ColorRule>(number);
    return true;
}

bool ReadColor(FieldReader& reader, RGBTriple& color) {
    return ReadNumber(reader, color.Red) && ReadNumber(reader, color.Green) &&
           ReadNumber(reader, color.Blue);
}

// Flags become booleans only once their whole line has been read, so a line cut short leaves
// every flag on it as it was.
template <std::size_t Count>
bool ReadFlagNumbers(FieldReader& reader, std::array<std::int16_t, Count>& numbers) {
    for (std::int16_t& number : numbers) {
        if (!ReadNumber(reader, number)) {
            return false;
        }
    }
    return true;
}

// Everything after the kind word, in file order, each value stored as soon as it is read.
// Returns false at the first field that cannot be read.
bool ReadFields(FieldReader& reader, DisplaySetting& record) {
    if (!ReadText(reader, record.DataFile) || !ReadText(reader, record.SoundFolder)) {
        return false;
    }
    // The six random flags, then the sound switch, on one line.
    std::array<std::int16_t, 7> randomLine{};
    if (!ReadFlagNumbers(reader, randomLine)) {
        return false;
    }
    for (std::size_t flag = 0; flag < record.RandomFlags.size(); ++flag) {
        record.RandomFlags[flag] = ToBool(randomLine[flag]);
    }
    record.PlaySound = ToBool(randomLine[record.RandomFlags.size()]);

    if (!ReadText(reader, record.FontName) || !ReadNumber(reader, record.FontSize)) {
        return false;
    }
    std::array<std::int16_t, 2> fontFlags{};
    if (!ReadFlagNumbers(reader, fontFlags)) {
        return false;
    }
    record.FontBold = ToBool(fontFlags[0]);
    record.FontItalic = ToBool(fontFlags[1]);

    for (RGBTriple& color : record.Colors) {
        if (!ReadColor(reader, color)) {
            return false;
        }
    }
    for (RGBTriple& color : record.NumberColors) {
        if (!ReadColor(reader, color)) {
            return false;
        }
    }
    if (!ReadNumber(reader, record.ColorType) || !ReadNumber(reader, record.Wait) ||
        !ReadNumber(reader, record.FadeSpeed) || !ReadNumber(reader, record.EraseInterval) ||
        !ReadNumber(reader, record.WordLine)) {
        return false;
    }
    std::array<std::int16_t, 4> eraseLine{};
    if (!ReadFlagNumbers(reader, eraseLine)) {
        return false;
    }
    record.EraseOn = ToBool(eraseLine[0]);
    record.FadeOut = ToBool(eraseLine[1]);
    record.SameSpeed = ToBool(eraseLine[2]);
    record.Mode = ModeOfFlag(eraseLine[3]);
    return true;
}

}  // namespace

Outcome WriteSettingsFile(const DisplaySetting& record, const QString& path) {
    const auto fail = [&](const QString& reason) {
        return Outcome::Failure(WriteFailure(path, reason));
    };
    const QString quotedField = FieldWithQuote(record);
    if (!quotedField.isEmpty()) {
        return fail(
            QStringLiteral("%1の名前に二重引用符 (\") が含まれています。二重引用符は設定ファイルに"
                           "保存できません。")
                .arg(quotedField));
    }
    // A file read as CP932 stays CP932 while every character fits, so Windows still reads it.
    const Outcome written =
        ReplaceFileContents(path, EncodeText(SettingsText(record), record.FileEncoding).Bytes);
    if (written.Failed()) {
        return fail(written.Reason());
    }
    return Outcome::Success();
}

bool IsListed(const AppState& state, const QString& path) {
    return std::any_of(state.Settings.begin(), state.Settings.end(),
                       [&](const DisplaySetting& record) { return record.FilePath == path; });
}

Outcome ReadSettingsFile(DisplaySetting& record) {
    const FileContents contents = ReadRegularFile(record.FilePath, kSettingsFileLimit);
    const auto notOpened = [&](const QString& reason) {
        return Outcome::Failure(QStringLiteral("設定ファイルを開けませんでした。\n%1\n%2")
                                    .arg(QDir::toNativeSeparators(record.FilePath), reason));
    };
    if (contents.Read.Failed()) {
        return notOpened(contents.Read.Reason());
    }

    const DecodedText decoded = DecodeText(contents.Bytes);
    FieldReader reader(decoded.Text);
    if (reader.ReadText() != kKindWord) {
        return Outcome::Failure(
            QStringLiteral("このファイルはスクリーンセーバーZETOの設定ファイルではありません。"));
    }
    // One that starts like a settings file is one, only too large to read.
    if (contents.Cut) {
        return notOpened(FileTooLargeReason(kSettingsFileLimit));
    }
    record.FileEncoding = decoded.Encoding;
    if (!ReadFields(reader, record)) {
        return Outcome::Partly(
            QStringLiteral("途中でエラーが起きました。不適切な値である可能性があります。"));
    }
    return Outcome::Success();
}

}  // namespace zeto
