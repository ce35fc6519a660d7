// Shared pieces of the fuzz targets: a scratch folder and files written into it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace zeto {

// Stops the run with a finding when `condition` is false.
#define ZETO_FUZZ_CHECK(condition) \
    do {                           \
        if (!(condition)) {        \
            std::abort();          \
        }                          \
    } while (false)

// The process's own scratch folder, made once; ends in "/".
const QString& ScratchFolder();

// Writes `bytes` to `name` in the scratch folder and returns its path.
QString WriteScratchFile(const QString& name, const QByteArray& bytes);

QByteArray ToBytes(const std::uint8_t* data, std::size_t size);

// Code points of `text`, one string each.
QStringList CodePoints(const QString& text);

}  // namespace zeto
