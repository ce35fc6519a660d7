// Several inhibitions asked as one: held back when any of them is.
#pragma once

#include <memory>
#include <vector>

#include "idle/Inhibition.h"

namespace zeto {

// GNOME's session manager and our own org.freedesktop.ScreenSaver may both be there.
class AnyInhibition : public Inhibition {
    Q_OBJECT

public:
    explicit AnyInhibition(std::vector<std::unique_ptr<Inhibition>> parts);

    // Answers once every part has answered. Asked again before that, answers still on their way
    // count toward the new question: the watcher asks again only after a whole wait.
    void Ask() override;

private:
    std::vector<std::unique_ptr<Inhibition>> parts_;
    std::size_t waitingFor_ = 0;
    bool inhibited_ = false;
};

}  // namespace zeto
