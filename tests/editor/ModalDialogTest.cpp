// A settings window whose buttons open modal dialogs, driven while the dialog's own loop runs.
#include "ModalDialogTest.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zeto::testing {

void ModalDialogTest::WhileOpen(const QString& button, const std::function<void(QDialog&)>& work) {
    bool opened = false;
    // A local timer: if the click opens nothing, it can never fire in a later test.
    QTimer driver;
    driver.setSingleShot(true);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        opened = true;
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->parentWidget(), window.get());
        // The offscreen platform leaves the settings window active when a dialog shows, and
        // qWaitForWindowActive counts a dialog as active through its owner.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
        work(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    driver.start(0);
    Find<QPushButton>(button)->click();
    EXPECT_TRUE(opened) << button.toStdString() << " opened no modal dialog";
}

}  // namespace zeto::testing
