// GNOME's idle inhibitors asked of a fake session manager on a bus of the test's own: the idle flag
// alone counts, Released comes once when the last goes, and a manager that leaves takes its
// inhibitors with it.
#include "idle/GnomeSessionInhibition.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMap>
#include <optional>

#include "PrivateBus.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

// org.gnome.SessionManager as far as the watcher uses it; the test holds and drops inhibitors.
class FakeSessionManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")

public:
    // The bus relays a signal only with its argument types known.
    FakeSessionManager() { qRegisterMetaType<QDBusObjectPath>(); }

    void Hold(uint cookie, uint flags) { held_.insert(cookie, flags); }
    void Drop(uint cookie) {
        held_.remove(cookie);
        emit InhibitorRemoved(
            QDBusObjectPath(QStringLiteral("/org/gnome/SessionManager/Inhibitor%1").arg(cookie)));
    }
    int questions = 0;

public slots:
    Q_SCRIPTABLE bool IsInhibited(uint flags) {
        ++questions;
        for (uint held : held_) {
            if (held & flags)
                return true;
        }
        return false;
    }

signals:
    Q_SCRIPTABLE void InhibitorRemoved(const QDBusObjectPath& id);

private:
    QMap<uint, uint> held_;
};

class GnomeSessionInhibitionTest : public test::QtTest {
protected:
    void SetUp() override {
        test::QtTest::SetUp();
        if (!bus_.Running()) {
            GTEST_SKIP() << "no dbus-daemon";
        }
        inhibition_ =
            std::make_unique<GnomeSessionInhibition>(bus_.Connect(QStringLiteral("watcher")));
        QObject::connect(inhibition_.get(), &Inhibition::Answered,
                         [this](bool inhibited) { answer_ = inhibited; });
        QObject::connect(inhibition_.get(), &Inhibition::Released, [this] { ++releases_; });
    }
    void TearDown() override {
        inhibition_.reset();
        for (const QString& name : {QStringLiteral("watcher"), QStringLiteral("manager")}) {
            QDBusConnection::disconnectFromBus(name);
        }
    }

    void StartManager() {
        QDBusConnection bus = bus_.Connect(QStringLiteral("manager"));
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/gnome/SessionManager"), &manager_,
                                       QDBusConnection::ExportScriptableContents));
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.gnome.SessionManager")));
    }

    // Asks and waits for the answer.
    bool Inhibited() {
        answer_.reset();
        inhibition_->Ask();
        EXPECT_TRUE(test::RunEventsUntil([this] { return answer_.has_value(); }));
        return answer_.value_or(false);
    }

    // Waits until the manager has been asked `count` questions in all, and the answer has come.
    void AwaitQuestions(int count) {
        EXPECT_TRUE(test::RunEventsUntil([&] { return manager_.questions >= count; }));
        test::RunEventsFor(50);
    }

    test::PrivateBus bus_;
    FakeSessionManager manager_;
    std::unique_ptr<GnomeSessionInhibition> inhibition_;
    std::optional<bool> answer_;
    int releases_ = 0;
};

TEST_F(GnomeSessionInhibitionTest, WithoutASessionManagerNothingIsInhibited) {
    EXPECT_FALSE(Inhibited());
}

TEST_F(GnomeSessionInhibitionTest, OnlyTheIdleFlagHoldsBack) {
    StartManager();
    EXPECT_FALSE(Inhibited());
    // Logout and suspend inhibitors leave the screen saver alone.
    manager_.Hold(1, 1 | 4);
    EXPECT_FALSE(Inhibited());
    manager_.Hold(2, 8);
    EXPECT_TRUE(Inhibited());
}

TEST_F(GnomeSessionInhibitionTest, ReleasedOnceWhenTheLastIdleInhibitorGoes) {
    StartManager();
    manager_.Hold(1, 8);
    manager_.Hold(2, 8 | 4);
    manager_.Hold(3, 1);
    EXPECT_TRUE(Inhibited());
    manager_.Drop(1);
    AwaitQuestions(2);
    manager_.Drop(3);
    AwaitQuestions(3);
    EXPECT_EQ(releases_, 0);
    manager_.Drop(2);
    EXPECT_TRUE(test::RunEventsUntil([this] { return releases_ == 1; }));
    // Inhibitors that go afterwards, with nothing held, are not asked about.
    const int asked = manager_.questions;
    manager_.Hold(4, 1);
    manager_.Drop(4);
    test::RunEventsFor(200);
    EXPECT_EQ(manager_.questions, asked);
    EXPECT_EQ(releases_, 1);
    EXPECT_FALSE(Inhibited());
}

TEST_F(GnomeSessionInhibitionTest, AManagerThatLeavesReleases) {
    StartManager();
    manager_.Hold(1, 8);
    EXPECT_TRUE(Inhibited());
    QDBusConnection::disconnectFromBus(QStringLiteral("manager"));
    EXPECT_TRUE(test::RunEventsUntil([this] { return releases_ == 1; }));
}

}  // namespace
}  // namespace zeto

#include "GnomeSessionInhibitionTest.moc"
