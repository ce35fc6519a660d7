// The previous-instance test: one running copy of the program per user.
#pragma once

#include <memory>

#include "platform/RuntimeLock.h"

namespace zeto {

class SingleInstance {
public:
    // False while another copy runs. A copy that was killed has released its lock already.
    bool Acquire();

private:
    std::unique_ptr<RuntimeLock> lock_;
};

}  // namespace zeto
