// Cut, copy and paste on the control that has the focus, as the settings window's edit menu does.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace zeto {

// Each clears the clipboard first; a control without a text selection (the list, a button) skips
// the steps on the selection.
void CutText(QWidget* control);
void CopyText(QWidget* control);
void PasteText(QWidget* control);

// Lets the window's `actions` have their shortcuts while one of its text boxes has the focus. A
// text box would take Ctrl+X, Ctrl+C and Ctrl+V for its own commands, which leave the clipboard
// as it is when nothing is selected.
class ShortcutsBeforeTextBoxes : public QObject {
public:
    ShortcutsBeforeTextBoxes(QWidget* window, QList<QAction*> actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QList<QAction*> actions_;
};

}  // namespace zeto
