// The file, colour and font dialogs and the folder browser: Qt's dialogs, our own for fonts.
#include "platform/qt/QtDialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

#include "platform/FileFilter.h"
#include "platform/gui/ColorConversion.h"
#include "platform/qt/FontDialog.h"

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

FontChoice QtDialogs::ShowFont(const FontChoice& font, const FontPreview& preview) {
    FontDialog dialog(font, preview, owner_);
    return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : font;
}

// Like the shell's browser, it starts from the top of the user's own files, not wherever the
// program happened to be started.
QString QtDialogs::BrowseForFolder(const QString& title) {
    return QFileDialog::getExistingDirectory(owner_, title, QDir::homePath(),
                                             QFileDialog::ShowDirsOnly);
}

}  // namespace zeto
