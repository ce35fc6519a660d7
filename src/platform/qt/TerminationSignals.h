// SIGTERM and SIGINT as a call on the Qt event loop, so a run ends through its own loops.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace zeto {

class TerminationSignals {
public:
    // `onSignal` runs on the event loop after either signal; one object at a time.
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zeto
