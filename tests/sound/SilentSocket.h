// A sound server that takes connections and never answers: a listening socket nobody reads.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace zeto::test {

class SilentSocket {
public:
    // Listens at `path`; Listening says whether it could.
    explicit SilentSocket(const QString& path);
    // Closes the socket and every connection it took.
    ~SilentSocket();
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    bool Listening() const { return listener_ >= 0; }
    // What clients put in PULSE_SERVER.
    QByteArray Address() const { return "unix:" + path_; }
    // Takes the connections that came, keeping them open, until there have been `count` or a
    // generous deadline has passed; how many came in all.
    int AwaitConnections(int count);

private:
    QByteArray path_;
    int listener_ = -1;
    std::vector<int> connections_;
};

}  // namespace zeto::test
