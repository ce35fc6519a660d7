// Several inhibitions asked as one: held back when any of them is.
#include "idle/AnyInhibition.h"

namespace zeto {

AnyInhibition::AnyInhibition(std::vector<std::unique_ptr<Inhibition>> parts)
    : parts_(std::move(parts)) {
    for (const std::unique_ptr<Inhibition>& part : parts_) {
        connect(part.get(), &Inhibition::Answered, this, [this](bool inhibited) {
            if (waitingFor_ == 0) {
                return;
            }
            inhibited_ = inhibited_ || inhibited;
            if (--waitingFor_ == 0) {
                emit Answered(inhibited_);
            }
        });
        // The watcher asks all of them again after the next wait, so one letting go is enough.
        connect(part.get(), &Inhibition::Released, this, &Inhibition::Released);
    }
}

void AnyInhibition::Ask() {
    if (parts_.empty()) {
        QMetaObject::invokeMethod(
            this, [this] { emit Answered(false); }, Qt::QueuedConnection);
        return;
    }
    waitingFor_ = parts_.size();
    inhibited_ = false;
    for (const std::unique_ptr<Inhibition>& part : parts_) {
        part->Ask();
    }
}

}  // namespace zeto
