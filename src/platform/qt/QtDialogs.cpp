// The file, colour and font dialogs and the folder browser, shown with Qt's dialogs.
#include "platform/qt/QtDialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <algorithm>

#include "platform/FileFilter.h"
#include "platform/gui/ColorConversion.h"

namespace zeto {

namespace {

enum class FileDialogUse { Open, Save };

QString ShowFileDialog(QWidget* owner, const FileDialogRequest& request, FileDialogUse use) {
    QFileDialog dialog(owner, request.DialogTitle, request.InitDir);
    dialog.setNameFilters(NameFilters(request.Filter));
    // The description already names its pattern.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (use == FileDialogUse::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!request.FileName.isEmpty()) {
        dialog.selectFile(request.FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

// The installed face a name stands for: itself, or its first installed substitute (the Windows
// Japanese names are mapped to IPA faces); the dialog lists installed faces only.
QString InstalledFace(const QString& name) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(name)) {
        return name;
    }
    // Qt keeps substitutes in lower case.
    for (const QString& substitute : QFont::substitutes(name)) {
        const auto face = std::find_if(installed.begin(), installed.end(), [&](const QString& f) {
            return f.compare(substitute, Qt::CaseInsensitive) == 0;
        });
        if (face != installed.end()) {
            return *face;
        }
    }
    return name;
}

enum class FontStyle { Bold, Italic };

bool HasStyle(const QString& family, FontStyle wanted) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return wanted == FontStyle::Bold ? QFontDatabase::weight(family, style) >= QFont::DemiBold
                                         : QFontDatabase::italic(family, style);
    });
}

}  // namespace

QString QtDialogs::ShowOpen(const FileDialogRequest& request) {
    return ShowFileDialog(owner_, request, FileDialogUse::Open);
}

QString QtDialogs::ShowSave(const FileDialogRequest& request) {
    return ShowFileDialog(owner_, request, FileDialogUse::Save);
}

// Qt's colour dialog always shows its full form with the custom colours.
PackedColor QtDialogs::ShowColor(PackedColor color) {
    const QColor chosen = QColorDialog::getColor(ToQColor(color), owner_);
    return chosen.isValid() ? ToPackedColor(chosen) : color;
}

// Qt lists only installed fonts, so the chosen one always exists; there are no printer fonts
// or character-set filters to apply.
FontChoice QtDialogs::ShowFont(const FontChoice& font) {
    const QString face = InstalledFace(font.FontName);
    QFont start(face);
    if (font.FontSize > 0) {
        start.setPointSizeF(font.FontSize);
    }
    start.setBold(font.FontBold);
    start.setItalic(font.FontItalic);
    bool chosen = false;
    const QFont result = QFontDialog::getFont(&chosen, start, owner_);
    if (!chosen) {
        return font;
    }
    const QString family = result.family();
    // The dialog offers only the styles a face really has; faces with a single style (the IPA
    // faces) are drawn bold or italic by synthesis, so they keep the flags they had.
    return {family == face ? font.FontName : family, result.pointSizeF(),
            HasStyle(family, FontStyle::Bold) ? result.bold() : font.FontBold,
            HasStyle(family, FontStyle::Italic) ? result.italic() : font.FontItalic};
}

// Like the shell's browser, it starts from the top of the user's own files, not wherever the
// program happened to be started.
QString QtDialogs::BrowseForFolder(const QString& title) {
    return QFileDialog::getExistingDirectory(owner_, title, QDir::homePath(),
                                             QFileDialog::ShowDirsOnly);
}

}  // namespace zeto
