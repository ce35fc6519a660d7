// The file, colour and font dialogs and the folder browser: Qt's dialogs, our own for fonts.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace zeto {

class QtDialogs : public Dialogs {
public:
    // Every dialog is owned by `owner` (the settings window), set once that window exists.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    QString ShowOpen(const FileDialogRequest& request) override;
    QString ShowSave(const FileDialogRequest& request) override;
    PackedColor ShowColor(PackedColor color) override;
    FontChoice ShowFont(const FontChoice& font, const FontPreview& preview) override;
    QString BrowseForFolder(const QString& title) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace zeto
