// Reading and writing where the settings window was last closed.
#include "settings/WindowPlace.h"

#include "platform/Profile.h"

namespace zeto {

namespace {

const QString kSection = QStringLiteral("Window");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
constexpr QSize kEnough(100, 40);

std::optional<int> ReadNumber(const ProfileDocument& configuration, const QString& key) {
    const std::optional<QString> value = configuration.Value(kSection, key);
    bool ok = false;
    const int number = value ? value->trimmed().toInt(&ok) : 0;
    return ok ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

std::optional<QPoint> ReadWindowPlace(const QString& configurationFile) {
    const ProfileDocument configuration = ProfileDocument::Load(configurationFile);
    const std::optional<int> left = ReadNumber(configuration, kLeft);
    const std::optional<int> top = ReadNumber(configuration, kTop);
    if (!left || !top) {
        return std::nullopt;
    }
    return QPoint(*left, *top);
}

Outcome WriteWindowPlace(const QString& configurationFile, QPoint place) {
    ProfileDocument configuration = ProfileDocument::Load(configurationFile);
    // A section and keys of our own and a number always fit in a profile line.
    static_cast<void>(configuration.SetString(kSection, kLeft, QString::number(place.x())));
    static_cast<void>(configuration.SetString(kSection, kTop, QString::number(place.y())));
    return configuration.Save();
}

bool EnoughOnAScreen(QRect window, const std::vector<QRect>& screens) {
    const QSize needed = window.size().boundedTo(kEnough);
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(window);
        if (shown.top() == window.top() && shown.width() >= needed.width() &&
            shown.height() >= needed.height()) {
            return true;
        }
    }
    return false;
}

}  // namespace zeto
