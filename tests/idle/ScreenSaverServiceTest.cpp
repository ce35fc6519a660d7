// org.freedesktop.ScreenSaver on a bus of the test's own: cookies, callers leaving, bounds and
// malformed calls.
#include "idle/ScreenSaverService.h"

#include <gtest/gtest.h>

#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <optional>

#include "PrivateBus.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

// The same text serves as the bus name and as the interface of each call.
const QString kName = QStringLiteral("org.freedesktop.ScreenSaver");

class ScreenSaverServiceTest : public test::QtTest {
protected:
    void SetUp() override {
        test::QtTest::SetUp();
        // Without a dbus-daemon there is no bus to test on, so the test is skipped rather than
        // failed.
        if (!bus_.Running()) {
            GTEST_SKIP() << "no dbus-daemon";
        }
        QString why;
        service_ = ScreenSaverService::Take(bus_.Connect(QStringLiteral("service")), &why);
        ASSERT_TRUE(service_) << why.toStdString();
        // Record the last answer and count the releases, for the tests to check.
        QObject::connect(service_.get(), &Inhibition::Answered,
                         [this](bool inhibited) { answer_ = inhibited; });
        QObject::connect(service_.get(), &Inhibition::Released, [this] { ++releases_; });
    }
    // Named connections are shared per process under their name, so each is disconnected here;
    // otherwise the next test's Connect would reuse a connection to the bus of the test before.
    void TearDown() override {
        service_.reset();
        for (const QString& name :
             {QStringLiteral("service"), QStringLiteral("player"), QStringLiteral("browser")}) {
            QDBusConnection::disconnectFromBus(name);
        }
    }

    // Asks the service and waits for its answer.
    bool Inhibited() {
        // Cleared first, so an earlier answer cannot satisfy the wait.
        answer_.reset();
        service_->Ask();
        EXPECT_TRUE(test::RunEventsUntil([this] { return answer_.has_value(); }));
        // False when no answer came; the EXPECT above has already failed in that case.
        return answer_.value_or(false);
    }

    // A method call from the client `name`, on `path`, waited for on a thread of Qt's own while
    // the service answers on this one.
    QDBusMessage Call(const QString& name, const QString& method, const QVariantList& arguments,
                      const QString& path = QStringLiteral("/org/freedesktop/ScreenSaver")) {
        QDBusMessage call = QDBusMessage::createMethodCall(kName, path, kName, method);
        call.setArguments(arguments);
        // Connect with the same name returns the same connection, so all calls under one client
        // name come from one caller, and cookies stay that caller's.
        QDBusPendingCall pending = bus_.Connect(name).asyncCall(call);
        // The events are run while waiting, because the service answers on this same thread; a
        // blocking wait here would never see its reply.
        EXPECT_TRUE(test::RunEventsUntil([&pending] { return pending.isFinished(); }));
        return pending.reply();
    }

    // Inhibit goes to "/ScreenSaver" by default, while UnInhibit uses Call's default path, so
    // these tests give back cookies on the other path.
    uint Inhibit(const QString& name, const QString& path = QStringLiteral("/ScreenSaver")) {
        const QDBusMessage reply = Call(name, QStringLiteral("Inhibit"),
                                        {QStringLiteral("mpv"), QStringLiteral("Playing")}, path);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // The cookie is the reply's first argument, 0 when the reply carries none.
        return reply.arguments().value(0).toUInt();
    }

    test::PrivateBus bus_;
    std::unique_ptr<ScreenSaverService> service_;
    std::optional<bool> answer_;
    int releases_ = 0;
};

TEST_F(ScreenSaverServiceTest, CookiesHoldTheSaverBackUntilTheirOwnerGivesThemBack) {
    EXPECT_FALSE(Inhibited());
    const uint player = Inhibit(QStringLiteral("player"));
    const uint browser = Inhibit(QStringLiteral("browser"), QStringLiteral("/ScreenSaver"));
    EXPECT_NE(player, browser);
    EXPECT_TRUE(Inhibited());
    // Another caller's cookie and an unknown one are ignored.
    Call(QStringLiteral("browser"), QStringLiteral("UnInhibit"), {player});
    Call(QStringLiteral("player"), QStringLiteral("UnInhibit"), {uint{4242}});
    EXPECT_TRUE(Inhibited());
    // The player's own cookie is given back, but the browser still holds one, so nothing is
    // released yet.
    Call(QStringLiteral("player"), QStringLiteral("UnInhibit"), {player});
    EXPECT_TRUE(Inhibited());
    EXPECT_EQ(releases_, 0);
    Call(QStringLiteral("browser"), QStringLiteral("UnInhibit"), {browser});
    // Released comes only when the last hold goes.
    EXPECT_EQ(releases_, 1);
    EXPECT_FALSE(Inhibited());
}

TEST_F(ScreenSaverServiceTest, AnInhibitionEndsWhenItsCallerLeavesTheBus) {
    // Two cookies from one caller; its leaving ends both with a single Released.
    Inhibit(QStringLiteral("player"));
    Inhibit(QStringLiteral("player"));
    QDBusConnection::disconnectFromBus(QStringLiteral("player"));
    EXPECT_TRUE(test::RunEventsUntil([this] { return releases_ == 1; }));
    EXPECT_FALSE(Inhibited());
}

TEST_F(ScreenSaverServiceTest, OneCallerIsBoundedAndMalformedCallsChangeNothing) {
    // Fills the player's share up to kPerCaller.
    for (std::size_t i = 0; i < InhibitorTable::kPerCaller; ++i) {
        Inhibit(QStringLiteral("player"));
    }
    const QDBusMessage refused = Call(QStringLiteral("player"), QStringLiteral("Inhibit"),
                                      {QStringLiteral("loop"), QStringLiteral("again")});
    // One cookie more than the share is refused with an error reply.
    EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
    // No arguments, wrong types, too few and too many: each call is an error reply.
    for (const QVariantList& arguments :
         {QVariantList{}, QVariantList{42, 43}, QVariantList{QStringLiteral("only one")},
          QVariantList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}) {
        EXPECT_EQ(Call(QStringLiteral("browser"), QStringLiteral("Inhibit"), arguments).type(),
                  QDBusMessage::ErrorMessage);
    }
    EXPECT_EQ(Call(QStringLiteral("browser"), QStringLiteral("UnInhibit"),
                   {QStringLiteral("not a cookie")})
                  .type(),
              QDBusMessage::ErrorMessage);
    // Still serving, and the browser holds nothing.
    const uint browser = Inhibit(QStringLiteral("browser"));
    Call(QStringLiteral("browser"), QStringLiteral("UnInhibit"), {browser});
    // The browser's own inhibit and uninhibit bring no Released, because the player still holds
    // its full share.
    EXPECT_EQ(releases_, 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("player"));
    // The player leaving frees its whole share at once.
    EXPECT_TRUE(test::RunEventsUntil([this] { return releases_ == 1; }));
}

TEST_F(ScreenSaverServiceTest, TheNameIsTakenOnlyWhereNobodyOwnsIt) {
    QString why;
    // A second Take on another connection fails and says why; the first service keeps the name.
    EXPECT_FALSE(ScreenSaverService::Take(bus_.Connect(QStringLiteral("player")), &why));
    EXPECT_EQ(why, QStringLiteral("org.freedesktop.ScreenSaver has an owner"));
    // The first keeps serving.
    Inhibit(QStringLiteral("browser"));
    EXPECT_TRUE(Inhibited());
}

}  // namespace
}  // namespace zeto
