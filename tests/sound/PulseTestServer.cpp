// A private PulseAudio server with one null sink whose output can be recorded.
#include "PulseTestServer.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QtEndian>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

namespace zeto::test {

namespace {

// Every wait in this file gives up after 10 s. This applies to the server's socket, to the first
// recorded audio and to the final recorded audio.
constexpr int kWaitTimeoutMs = 10'000;
// The recorder's latency: how often the server hands it audio.
constexpr int kRecorderLatencyMs = 100;

// Waits until `ready` holds; false when the process ends or the time runs out first.
bool WaitUntil(SpawnedProcess& process, const std::function<bool()>& ready) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kWaitTimeoutMs) {
        // `ready` is checked before the process, so a condition already met still counts when the
        // process has just ended.
        if (ready()) {
            return true;
        }
        if (!process.Running()) {
            return false;
        }
        // Polls every 5 ms, which is about 2000 polls before the limit.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace

PulseTestServer::PulseTestServer(SinkRewinds rewinds) : rewinds_(rewinds) {}

// `folder_` is declared before both processes, so it is destroyed after them. The folder therefore
// outlives the server and the recorder that use it.
PulseTestServer::~PulseTestServer() {
    // The recorder is ended first, then the server it reads from.
    recorder_.End();
    server_.End();
}

QString PulseTestServer::Address() const {
    return QStringLiteral("unix:") + SocketPath();
}

QString PulseTestServer::SocketPath() const {
    // `StartOwned` points `XDG_RUNTIME_DIR` at folder/run, so the server's native socket lies
    // under run/pulse in the temporary folder.
    return folder_.filePath(QStringLiteral("run/pulse/native"));
}

QString PulseTestServer::Log() const {
    QFile log(folder_.filePath(QStringLiteral("log.txt")));
    // Empty when the log cannot be opened, for example before anything has been spawned.
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

void PulseTestServer::Pause() {
    // SIGSTOP cannot be caught or ignored, so the server freezes with its socket still bound and
    // answers nothing until `Resume`.
    kill(server_.Id(), SIGSTOP);
}

void PulseTestServer::Resume() {
    kill(server_.Id(), SIGCONT);
}

void PulseTestServer::StartOwned(SpawnedProcess& process, const QString& program,
                                 const QStringList& arguments, const QString& output) {
    // The caller's environment is kept, except for these three variables. Runtime dir and home
    // point into the folder so the server finds no user set-up there, and `PULSE_SERVER` is
    // removed so the child does not reach another server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    // The standard error of the server and the recorder is appended to the same log.txt, which
    // `Log` reads.
    process.Start(program, arguments, environment.toStringList(), output,
                  folder_.filePath(QStringLiteral("log.txt")));
}

bool PulseTestServer::Start() {
    // Fails before spawning anything if the temporary folder or its home and run subfolders cannot
    // be made.
    if (!folder_.isValid() || !QDir(folder_.path()).mkpath(QStringLiteral("home")) ||
        !QDir(folder_.path()).mkpath(QStringLiteral("run"))) {
        return false;
    }
    // The runtime directory is limited to its owner (0700).
    QFile::setPermissions(folder_.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString sink = QStringLiteral("--load=module-null-sink sink_name=zeto");
    // With Disabled the null sink is loaded with norewinds=1.
    if (rewinds_ == SinkRewinds::Disabled) {
        sink += QStringLiteral(" norewinds=1");
    }
    // --system=false also lets root (as in CI containers) run a per-user server.
    StartOwned(server_, QStringLiteral("pulseaudio"),
               {QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"), sink,
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1"),
                QStringLiteral("--log-target=stderr")});
    // Ready means a real connect succeeds, not only that the socket file exists. This is false
    // when pulseaudio could not start, exits, or 10 s pass.
    return WaitUntil(server_, [this] { return SocketAccepts(); });
}

bool PulseTestServer::SocketAccepts() const {
    const QByteArray path = QFile::encodeName(SocketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Paths that do not fit `sun_path` with room for its terminating zero are refused. The zeroed
    // address supplies that terminator.
    if (!QFileInfo::exists(SocketPath()) ||
        path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    // A fresh socket per probe, closed whatever the result. If `socket` fails, `connect` on -1
    // fails too and the probe reports false.
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool accepted =
        connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(client);
    return accepted;
}

qint64 PulseTestServer::RecordedBytes() const {
    // `QFileInfo::size` is 0 while the file does not exist, so this reads 0 before parec writes
    // anything.
    return QFileInfo(folder_.filePath(QStringLiteral("recording.raw"))).size();
}

bool PulseTestServer::StartRecording() {
    // Removed first so that stale bytes from an earlier recording cannot satisfy the wait below or
    // be returned when parec fails to start.
    QFile::remove(folder_.filePath(QStringLiteral("recording.raw")));
    // parec reads the sink's monitor source as raw mono s16le at `kRecordRate`, the format
    // `StopRecording` decodes.
    StartOwned(recorder_, QStringLiteral("parec"),
               {QStringLiteral("--server=") + Address(), QStringLiteral("--device=zeto.monitor"),
                QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(kRecordRate),
                QStringLiteral("--latency-msec=%1").arg(kRecorderLatencyMs)},
               folder_.filePath(QStringLiteral("recording.raw")));
    // An idle null sink mixes in blocks of up to 2 s: wait for the first one.
    return WaitUntil(recorder_, [this] { return RecordedBytes() > 0; });
}

std::vector<int16_t> PulseTestServer::StopRecording() {
    // Audio reaches the recorder in order, one latency's worth at a time: once three more have
    // come, everything mixed before this call has.
    const qint64 enough = RecordedBytes() + 3 * kRecordRate * 2 * kRecorderLatencyMs / 1000;
    // The result is ignored: if the recorder ends or 10 s pass, whatever arrived is returned.
    WaitUntil(recorder_, [this, enough] { return RecordedBytes() >= enough; });
    recorder_.End();
    QFile file(folder_.filePath(QStringLiteral("recording.raw")));
    if (!file.open(QIODevice::ReadOnly)) {
        // An empty vector when the file cannot be opened, for example when parec never created it.
        return {};
    }
    const QByteArray bytes = file.readAll();
    // An odd trailing byte is dropped by the division: 9 bytes give 4 samples.
    std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Each byte pair is read as little-endian whatever the host order, matching
        // --format=s16le.
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    }
    return samples;
}

}  // namespace zeto::test
