// A private PulseAudio server with one null sink whose output can be recorded: real sound on
// machines that have none, for tests and benchmarks.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "SpawnedProcess.h"

namespace zeto::test {

class PulseTestServer {
public:
    // Whether the sink may take back audio it has mixed ahead (the server's default) to start a
    // new stream sooner.
    enum class SinkRewinds { Allowed, Disabled };

    static constexpr int kRecordRate = 44100;

    explicit PulseTestServer(SinkRewinds rewinds = SinkRewinds::Allowed);
    // Ends the server and the recorder. Both also end with the process that started them.
    ~PulseTestServer();
    PulseTestServer(const PulseTestServer&) = delete;
    PulseTestServer& operator=(const PulseTestServer&) = delete;

    // Starts the server and waits until it takes connections; false when it does not (see Log).
    bool Start();
    // What clients put in PULSE_SERVER.
    QString Address() const;
    // What the server and the recorder wrote.
    QString Log() const;
    // Stops the server where it is, as a hung one, and lets it go on again.
    void Pause();
    void Resume();

    // Records the sink's output (mono, 16 bit, kRecordRate) and returns once audio arrives.
    bool StartRecording();
    // Waits until what was played so far has arrived, then stops and returns the recording.
    std::vector<int16_t> StopRecording();

private:
    QString SocketPath() const;
    bool SocketAccepts() const;
    // Starts `program` with nothing of the user's own sound set-up, its standard output into the
    // file `output` unless that is empty.
    void StartOwned(SpawnedProcess& process, const QString& program, const QStringList& arguments,
                    const QString& output = QString());
    qint64 RecordedBytes() const;

    QTemporaryDir folder_;
    SinkRewinds rewinds_;
    SpawnedProcess server_;
    SpawnedProcess recorder_;
};

}  // namespace zeto::test
