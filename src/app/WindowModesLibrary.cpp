// The settings window, the screen saver and the copies in a host's window, loaded from the
// program's own library when one of them runs.
#include "app/WindowModesLibrary.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>

#include "app/TerminalLanguage.h"
#include "platform/AppFolder.h"
#include "platform/ProgramFolders.h"
#include "platform/TerminationSignalsBlocked.h"

namespace zeto {

namespace {

QString LibraryPath() {
    const QString folder = AppFolder();
    if (ThisProgramIsInstalled()) {
        return QDir::cleanPath(folder + QStringLiteral(ZETO_INSTALLED_LIBRARY));
    }
    return folder + QStringLiteral(ZETO_LIBRARY_NAME);
}

QString UnusableLibraryText(const QString& reason, const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        return QStringLiteral(
                   "zeto: プログラムのライブラリを読み込めないため、ウィンドウを開けません "
                   "(%1)。\n")
            .arg(reason);
    }
    return QStringLiteral(
               "zeto: cannot open a window: the program's library cannot be loaded (%1).\n")
        .arg(reason);
}

}  // namespace

ProgramEnd LoadAndRunWindowMode(int& argc, char* argv[], const CommandLine& commandLine,
                                const QLocale& locale) {
    // Qt's threads, started with the application, and any the library's loading starts inherit
    // the block and leave the signals to the main thread, which takes them once their handler is
    // in place.
    BlockTerminationSignals();
    const QByteArray path = QFile::encodeName(LibraryPath());
    // Never closed: its objects live until the process ends.
    void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        Print(stderr, UnusableLibraryText(QString::fromLocal8Bit(dlerror()), locale));
        return {1};
    }
    auto* entry = reinterpret_cast<WindowModeEntry*>(dlsym(library, kWindowModeEntryName));
    if (entry == nullptr) {
        Print(stderr, UnusableLibraryText(QString::fromLocal8Bit(dlerror()), locale));
        return {1};
    }
    return entry(argc, argv, commandLine);
}

}  // namespace zeto
