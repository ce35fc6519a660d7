// The message for a configuration file that could not be written.
#include "editor/ConfigurationNotSaved.h"

#include <QDir>

#include "settings/Configuration.h"

namespace zeto {

void ShowConfigurationNotSaved(MessageBoxes& messages, const QString& what, const AppState& state) {
    messages.Show(QStringLiteral("%1を保存できませんでした。\n%2")
                      .arg(what, QDir::toNativeSeparators(ConfigurationFile(state))),
                  QStringLiteral("エラー"), MessageIcon::Warning);
}

}  // namespace zeto
