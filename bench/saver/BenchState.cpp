// What the screen-saver benchmarks share: a silent speaker, the default record over digits, and a
// run on the real window.
#include "BenchState.h"

#include <QByteArray>
#include <QFile>

#include "settings/Defaults.h"

namespace zeto {

AppState DigitsState(const QTemporaryDir& folder, int characters) {
    AppState state;
    state.ProgramFolder = folder.path() + QLatin1Char('/');
    state.SettingsFolder = state.ProgramFolder;
    state.Settings.resize(1);
    SetDefaults(state, 0);
    DisplaySetting& record = state.Settings[0];
    record.PlaySound = false;
    record.Wait = 0;
    record.DataFile = folder.filePath(QStringLiteral("digits.txt"));
    QFile file(record.DataFile);
    file.open(QIODevice::WriteOnly);
    QByteArray digits;
    for (int i = 0; i < characters; ++i) {
        digits.append(static_cast<char>('0' + i % 10));
    }
    file.write(digits);
    return state;
}

WindowRun::WindowRun(AppState& state, QScreen* screen)
    : Window(screen),
      Services(Window),
      Saver{state, Window.DrawingSurface(), Services, Speaker, {}} {
    Window.ShowCovering(SaverWindow::Focus::Take);
}

}  // namespace zeto
