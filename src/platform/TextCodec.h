// The system code page of text files: UTF-8, with files from a Japanese Windows read as CP932.
#pragma once

#include <QByteArray>
#include <QString>

namespace zeto {

// Valid UTF-8 is read as UTF-8; anything else as CP932.
QString DecodeSystemText(const QByteArray& bytes);
QByteArray EncodeSystemText(const QString& text);

}  // namespace zeto
