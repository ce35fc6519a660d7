// Opens one of the desktops' idle sources and GNOME's inhibition, as the watcher does, and prints
// what they report, one line per event after the milliseconds since it started: ready, watching,
// idle, active, lost, inhibited, free, released.
// Usage: zeto_test_idle_events gnome|wayland   then lines on standard input: "watch MS", "ask"
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <memory>

#include "idle/GnomeIdleMonitor.h"
#include "idle/GnomeSessionInhibition.h"
#include "idle/WaylandIdle.h"

namespace {

// Started first thing in main, so each printed time counts from the program's start.
QElapsedTimer since_start;

void Say(const char* event) {
    // The time printed is in milliseconds.
    std::printf("%lld %s\n", since_start.elapsed(), event);
    // Flushed after each line, so a process reading through a pipe sees each event at once.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    since_start.start();
    QCoreApplication app(argc, argv);
    const QString kind = app.arguments().value(1);
    std::unique_ptr<zeto::IdleSource> source;
    // The text for when there is no source; only the wayland connect is given it to replace with
    // its own reason.
    QString missing = QStringLiteral("no GNOME idle monitor on the session bus");
    if (kind == QLatin1String("gnome")) {
        source = zeto::ConnectGnomeIdleMonitor();
    } else if (kind == QLatin1String("wayland")) {
        source = zeto::ConnectWaylandIdle(&missing);
    } else {
        std::fprintf(stderr, "usage: %s gnome|wayland\n", argv[0]);
        // Exit codes: 2 for bad usage, 1 when no source could be opened, 3 when the source is
        // lost.
        return 2;
    }
    if (!source) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }
    // There may be no inhibition; then "ask" is ignored and no inhibited, free or released lines
    // are printed.
    std::unique_ptr<zeto::Inhibition> inhibition = zeto::ConnectGnomeSessionInhibition();
    QObject::connect(source.get(), &zeto::IdleSource::Idle, [] { Say("idle"); });
    QObject::connect(source.get(), &zeto::IdleSource::Active, [] { Say("active"); });
    QObject::connect(source.get(), &zeto::IdleSource::Lost, [&app] {
        Say("lost");
        app.exit(3);
    });
    if (inhibition) {
        QObject::connect(inhibition.get(), &zeto::Inhibition::Answered,
                         [](bool inhibited) { Say(inhibited ? "inhibited" : "free"); });
        QObject::connect(inhibition.get(), &zeto::Inhibition::Released, [] { Say("released"); });
    }

    // Standard input is read through the event loop, so commands arrive while the sources' signals
    // keep being printed.
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QTextStream input(stdin);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        QString line;
        // At the end of input the program quits.
        if (!input.readLineInto(&line))
            return app.quit();
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("watch")) {
            // A missing or non-numeric MS reads as 0.
            source->Watch(std::chrono::milliseconds(words.value(1).toInt()));
            Say("watching");
        } else if (words.value(0) == QLatin1String("ask") && inhibition) {
            inhibition->Ask();
        }
    });
    // Printed once every signal is connected, so a driver can send its commands from then on.
    Say("ready");
    return app.exec();
}
