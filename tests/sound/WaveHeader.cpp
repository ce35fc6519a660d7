// Wave files made on the spot.
#include "WaveHeader.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace zeto::test {

bool WriteWaveHeader(const QString& path, quint32 dataBytes, qint64 fileBytes) {
    QByteArray header;
    const auto add32 = [&header](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        header.append(reinterpret_cast<const char*>(&little), 4);
    };
    const auto add16 = [&header](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        header.append(reinterpret_cast<const char*>(&little), 2);
    };
    header.append("RIFF");
    add32(36 + dataBytes);
    header.append("WAVEfmt ");
    add32(16);
    add16(1);     // PCM
    add16(1);     // channels
    add32(8000);  // frames per second
    add32(8000);  // bytes per second
    add16(1);     // bytes per frame
    add16(8);     // bits per sample
    header.append("data");
    add32(dataBytes);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
           file.resize(fileBytes);
}

}  // namespace zeto::test
