// The one line said on standard error for a command line the program cannot follow.
#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include "app/ModeChoice.h"

namespace zeto {

// Names `option` and points at --help. Japanese for a Japanese locale, English otherwise, as
// every line below; each ends in a line break.
QString UnknownOptionText(const QString& option, const QLocale& locale);

// The window id given is not a number that can name a window.
QString NotAWindowIdText(const UnusableWindowId& given, const QLocale& locale);

// The X server has no window `id`.
QString NoSuchWindowText(quint64 id, bool fromEnvironment, const QLocale& locale);

}  // namespace zeto
