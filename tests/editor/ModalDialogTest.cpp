// A settings window whose buttons open modal dialogs, driven while the dialog's own loop runs.
#include "ModalDialogTest.h"

#include <QPushButton>
#include <QTest>

namespace zeto::test {

void ModalDialogTest::WhileOpen(const QString& button, const std::function<void(QDialog&)>& work) {
    WhileModal([&] { Find<QPushButton>(button)->click(); },
               [&](QDialog& dialog) {
                   EXPECT_TRUE(dialog.isModal());
                   // The offscreen platform leaves the settings window active when a dialog
                   // shows, and qWaitForWindowActive counts a dialog as active through its owner;
                   // typed keys and Tab need the dialog itself active.
                   dialog.activateWindow();
                   EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }));
                   work(dialog);
               });
}

}  // namespace zeto::test
