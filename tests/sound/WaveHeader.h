// Wave files made on the spot: a header announcing any length, over a file of any size.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zeto::test {

// Writes an 8-bit mono wave file at 8000 Hz whose header announces `dataBytes` of sound; the file
// holds `fileBytes` in all, past the header a hole that reads as silence and takes no disk.
bool WriteWaveHeader(const QString& path, quint32 dataBytes, qint64 fileBytes);

}  // namespace zeto::test
