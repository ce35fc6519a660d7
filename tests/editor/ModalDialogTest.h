// A settings window whose buttons open modal dialogs, driven while the dialog's own loop runs.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "EditorWindowTest.h"

namespace zeto::test {

class ModalDialogTest : public EditorWindowTest {
protected:
    // Clicks the window's button `button`; the modal dialog it opens gets the keyboard and `work`
    // runs on it (see WhileModal).
    void WhileOpen(const QString& button, const std::function<void(QDialog&)>& work);

    template <typename Widget>
    static Widget* Child(QDialog& dialog, const QString& name) {
        Widget* widget = dialog.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
};

}  // namespace zeto::test
