// The QApplication the platform tests share.
#include "support/QtTestApp.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>

#include "platform/qt/JapaneseFonts.h"
#include "platform/qt/QtOwnTexts.h"

namespace zeto::test {

void EnsureQtApp() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    static int argc = 1;
    static char name[] = "zeto_platform_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals are gone before a static would be, and the
    // teardown crashes.
    new QApplication(argc, argv);
    SetUpJapaneseFonts();
    // As the program runs: with Qt's own texts in Japanese.
    EXPECT_TRUE(LoadQtOwnTexts(QLocale(QLocale::Japanese)));
}

bool RunEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 10000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

void RunEventsFor(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

QImage ShownPixels(QWidget& window) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return static_cast<const QImage*>(window.backingStore()->paintDevice())->copy();
    }
    return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
}

}  // namespace zeto::test
