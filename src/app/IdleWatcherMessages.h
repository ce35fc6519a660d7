// The lines the idle watcher says on standard error.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace zeto {

// Each is one line ending in a line break: Japanese for a Japanese locale, English otherwise.

// --idle-seconds without --idle or without a usable number; `given` is what followed it.
QString BadIdleSecondsText(const QString& given, const QLocale& locale);

// Another watcher holds the lock in this session.
QString WatcherRunsAlreadyText(const QLocale& locale);

// No source of idleness worked; `tried` says what each said.
QString NoIdleSourceText(const QStringList& tried, const QLocale& locale);

// The saver child failed ("signal 11", "status 1", or why it could not start).
QString SaverFailedText(const QString& how, const QLocale& locale);

// The desktop's idle source went away (its display or bus closed).
QString IdleSourceLostText(const QLocale& locale);

}  // namespace zeto
