// The process-wide state shared by the screen saver and the settings editor.
#pragma once

#include <QString>
#include <vector>

#include "settings/DisplaySetting.h"

namespace zeto {

struct AppState {
    // Never empty while the program runs.
    std::vector<DisplaySetting> Settings;
    bool RandomOrder = false;
    int EditIndex = 0;
    // The program's data (default data text, voices, help documents); tests point it at a scratch
    // folder.
    QString ProgramFolder;
    // Holds ZETO.ini; the settings-file dialogs start there.
    QString SettingsFolder;
};

}  // namespace zeto
