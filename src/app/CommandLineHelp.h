// What --help, -h and --version print: the usage and the version, without a window.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace zeto {

// The text the first argument asks for ("--help" or "-h": the usage, Japanese for a Japanese
// locale and English otherwise; "--version": the version), ending in a line break. Nothing for
// any other command line: the switch then chooses a window.
std::optional<QString> InformationAskedFor(const QStringList& arguments, const QLocale& locale);

}  // namespace zeto
