// Whether a program (a playing video, a presentation) has asked the desktop not to blank now.
#pragma once

#include <QObject>

namespace zeto {

// Asked when the source reports idle; where the compositor itself holds idle back for an inhibitor
// (KWin, sway), nothing is inhibited here.
class Inhibition : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks without blocking; the answer comes as Answered(inhibited).
    virtual void Ask() = 0;

signals:
    void Answered(bool inhibited);
    // The last inhibitor went away.
    void Released();
};

}  // namespace zeto
