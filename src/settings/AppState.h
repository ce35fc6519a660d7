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
    // AppFolder() for the program; tests point it at a scratch folder.
    QString ProgramFolder;
};

}  // namespace zeto
