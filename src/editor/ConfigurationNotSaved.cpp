// The message for a configuration file that could not be written.
#include "editor/ConfigurationNotSaved.h"

#include <QCoreApplication>
#include <QDir>

#include "settings/Configuration.h"

namespace zeto {

void ShowConfigurationNotSaved(MessageBoxes& messages, const QString& what, const AppState& state,
                               const QString& reason) {
    messages.Show(QCoreApplication::translate("zeto::ConfigurationNotSaved",
                                              "%1を保存できませんでした。\n%2\n%3")
                      .arg(what, QDir::toNativeSeparators(ConfigurationFile(state)), reason),
                  ErrorTitle(), MessageIcon::Warning);
}

}  // namespace zeto
