// The previous-instance test: one running copy of the program per user.
#pragma once

#include <QLockFile>
#include <memory>

namespace zeto {

class SingleInstance {
public:
    SingleInstance();
    // False when another copy holds the lock. A lock left by a killed copy is taken over.
    bool Acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace zeto
