// Which window the command-line switch asks for, and the window a screen-saver host hands over.
#include "app/ModeChoice.h"

namespace zeto {

Mode ChooseMode(const QString& arguments) {
    qsizetype start = 0;
    while (start < arguments.size() && arguments[start] == QLatin1Char(' ')) {
        ++start;
    }
    const QString head = arguments.mid(start, 2);
    if (head.isEmpty() || head == QLatin1String("/c") || head == QLatin1String("/C")) {
        return Mode::SettingsWindow;
    }
    if (head == QLatin1String("/s") || head == QLatin1String("/S")) {
        return Mode::ScreenSaver;
    }
    return Mode::Nothing;
}

std::optional<HostedWindow> ChooseHostedWindow(const QStringList& arguments) {
    HostedWindow hosted;
    bool asked = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--root") || word == QLatin1String("-root")) {
            hosted.Root = true;
            asked = true;
        } else if (word == QLatin1String("--window-id") || word == QLatin1String("-window-id")) {
            if (i + 1 >= arguments.size()) {
                return std::nullopt;
            }
            hosted.WindowId = ParseWindowId(arguments[++i]);
            if (!hosted.WindowId) {
                return std::nullopt;
            }
            asked = true;
        }
    }
    return asked ? std::optional<HostedWindow>(hosted) : std::nullopt;
}

std::optional<quint64> ParseWindowId(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    quint64 id = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        id = trimmed.mid(2).toULongLong(&ok, 16);
    } else {
        id = trimmed.toULongLong(&ok, 10);
    }
    if (!ok || id == 0) {
        return std::nullopt;
    }
    return id;
}

}  // namespace zeto
