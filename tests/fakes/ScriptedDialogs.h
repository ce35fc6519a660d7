// Dialogs for tests: records what was asked and answers from queues; an empty queue cancels.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"

namespace zeto::test {

class ScriptedDialogs : public Dialogs {
public:
    QString ShowOpen(const FileDialogRequest& request) override;
    QString ShowSave(const FileDialogRequest& request) override;
    PackedColor ShowColor(PackedColor color) override;
    FontChoice ShowFont(const FontChoice& font, const FontPreview& preview) override;
    QString BrowseForFolder(const QString& title) override;

    std::vector<FileDialogRequest> opened;
    std::vector<FileDialogRequest> saved;
    std::vector<PackedColor> colorsAsked;  // the given colours
    std::vector<FontChoice> fontsAsked;
    std::vector<FontPreview> previewsAsked;
    QStringList foldersAsked;  // titles

    // An empty text or nullopt is a cancel.
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<std::optional<PackedColor>> colorAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<QString> folderAnswers;
};

}  // namespace zeto::test
