// The device pixel ratio the HiDPI tests run at.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zeto::test {

// QT_SCALE_FACTOR when the environment gives one, else 2; set before the application starts,
// which is when Qt reads it.
inline const double kScaleFactor = [] {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        qputenv("QT_SCALE_FACTOR", "2");
    }
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}();

}  // namespace zeto::test
