// Whether a program holds GNOME's session manager from treating the session as idle.
#pragma once

#include <QDBusConnection>
#include <memory>

#include "idle/Inhibition.h"

namespace zeto {

// Asks org.gnome.SessionManager.IsInhibited for the idle flag; a player's
// org.freedesktop.ScreenSaver.Inhibit reaches it through GNOME's screen-saver proxy. Mutter's idle
// watches fire regardless. Where no session manager answers, nothing is inhibited.
class GnomeSessionInhibition : public Inhibition {
    Q_OBJECT

public:
    explicit GnomeSessionInhibition(QDBusConnection bus);

    void Ask() override;

private slots:
    void OnInhibitorRemoved();

private:
    enum class Asking { None, ForAnswer, ForRelease };

    void Send(Asking why);

    QDBusConnection bus_;
    // Whether an answer is on its way, and for whom.
    Asking asking_ = Asking::None;
    // The last answer was "inhibited": Released() is due when that ends.
    bool held_ = false;
    // An inhibitor went while a question was on its way: ask again on the answer.
    bool ask_again_ = false;
};

// The session manager on the session bus; nullptr without a session bus.
std::unique_ptr<Inhibition> ConnectGnomeSessionInhibition();

}  // namespace zeto
