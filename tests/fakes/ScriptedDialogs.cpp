// Dialogs for tests: records what was asked and answers from queues; an empty queue cancels.
#include "fakes/ScriptedDialogs.h"

namespace zeto::test {

namespace {

// Takes the front answer off the queue; an empty queue gives nullopt, which the callers turn into
// a cancel.
template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

// An exhausted queue gives a null QString, the same cancel as a scripted empty text.
QString Next(std::deque<QString>& answers) {
    if (answers.empty()) {
        return QString();
    }
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

// The request is kept even when the answer is a cancel.
QString ScriptedDialogs::ShowOpen(const FileDialogRequest& request) {
    opened.push_back(request);
    return Next(openAnswers);
}

QString ScriptedDialogs::ShowSave(const FileDialogRequest& request) {
    saved.push_back(request);
    return Next(saveAnswers);
}

PackedColor ScriptedDialogs::ShowColor(PackedColor color) {
    colorsAsked.push_back(color);
    // A cancel returns the given colour unchanged: asked with 0x800000 and no answer left, the
    // result is 0x800000.
    return Next(colorAnswers).value_or(color);
}

FontChoice ScriptedDialogs::ShowFont(const FontChoice& font, const FontPreview& preview) {
    // Both lists grow on each call, so entry i of each belongs to the same dialog.
    fontsAsked.push_back(font);
    previewsAsked.push_back(preview);
    return Next(fontAnswers).value_or(font);
}

QString ScriptedDialogs::BrowseForFolder(const QString& title) {
    foldersAsked.append(title);
    return Next(folderAnswers);
}

}  // namespace zeto::test
