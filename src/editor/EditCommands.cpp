// Cut, copy and paste on the control that has the focus, as the settings window's edit menu does.
#include "editor/EditCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

namespace zeto {

namespace {

QLineEdit* TextControl(QWidget* control) {
    return qobject_cast<QLineEdit*>(control);
}

// Replacing nothing with nothing is no change: the box would report one all the same, and the
// record would be marked.
void ReplaceSelection(QLineEdit* edit, const QString& text) {
    if (edit->hasSelectedText() || !text.isEmpty()) {
        edit->insert(text);
    }
}

}  // namespace

void CutText(QWidget* control) {
    CopyText(control);
    if (QLineEdit* edit = TextControl(control)) {
        ReplaceSelection(edit, QString());
    }
}

void CopyText(QWidget* control) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QLineEdit* edit = TextControl(control);
    if (edit != nullptr && edit->hasSelectedText()) {
        clipboard->setText(edit->selectedText());
    }
}

void PasteText(QWidget* control) {
    if (QLineEdit* edit = TextControl(control)) {
        ReplaceSelection(edit, QGuiApplication::clipboard()->text());
    }
}

ShortcutsBeforeTextBoxes::ShortcutsBeforeTextBoxes(QWidget* window, QList<QAction*> actions)
    : QObject(window), window_(window), actions_(std::move(actions)) {
    // The override request goes to the focused control alone, so only an application-wide
    // filter sees it before the text box accepts it.
    qApp->installEventFilter(this);
}

bool ShortcutsBeforeTextBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || edit->window() != window_) {
        return false;
    }
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : actions_) {
        if (action->shortcut() == pressed) {
            // Left unaccepted, so the shortcut is not overridden.
            return true;
        }
    }
    return false;
}

}  // namespace zeto
