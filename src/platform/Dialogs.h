// The common file, colour and font dialogs and the folder browser the settings editor uses.
#pragma once

#include <QString>
#include <array>

#include "platform/PackedColor.h"

namespace zeto {

struct FileDialogRequest {
    QString DialogTitle;
    QString InitDir;
    QString FileName;
    // Description and pattern separated by "|", pairs chained the same way:
    // "ZETO設定ファイル(*.dat)|*.dat".
    QString Filter;

    bool operator==(const FileDialogRequest&) const = default;
};

struct FontChoice {
    QString FontName;
    double FontSize = 0;  // points, may be fractional
    bool FontBold = false;
    bool FontItalic = false;

    bool operator==(const FontChoice&) const = default;
};

// The colours the font's sample is shown in: the background and the colour of each digit.
struct FontPreview {
    PackedColor Background = 0xFFFFFF;
    std::array<PackedColor, 10> DigitColors{};

    bool operator==(const FontPreview&) const = default;
};

// Each call is modal. A cancel is never an error: the file operations then give an empty name,
// the colour and font operations give back what they were given. Opening picks an existing file;
// saving asks before replacing one; the colour dialog starts from the given colour.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The full path of the chosen file, or empty.
    virtual QString ShowOpen(const FileDialogRequest& request) = 0;
    virtual QString ShowSave(const FileDialogRequest& request) = 0;
    virtual PackedColor ShowColor(PackedColor color) = 0;
    // Face, size, bold and italic each chosen on its own and given back as chosen; a face that is
    // not installed keeps its name. The sample shows the digits in `preview`'s colours.
    virtual FontChoice ShowFont(const FontChoice& font, const FontPreview& preview) = 0;
    // A folder chosen by the user, without a final separator; empty when cancelled.
    virtual QString BrowseForFolder(const QString& title) = 0;
};

}  // namespace zeto
