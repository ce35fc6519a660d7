// Message boxes for tests: records what would have been shown.
#pragma once

#include <QString>
#include <vector>

#include "platform/MessageBoxes.h"

namespace zeto::test {

class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString text;
        QString title;
        MessageIcon icon;
        bool operator==(const Shown&) const = default;
    };

    void Show(const QString& text, const QString& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
    }

    std::vector<Shown> shown;
};

}  // namespace zeto::test
