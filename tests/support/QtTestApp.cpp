// The QApplication the platform tests share.
#include "support/QtTestApp.h"

#include <QApplication>

#include "platform/qt/JapaneseFonts.h"
#include "platform/qt/QtJapaneseTexts.h"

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
    EXPECT_TRUE(LoadQtJapaneseTexts());
}

}  // namespace zeto::test
