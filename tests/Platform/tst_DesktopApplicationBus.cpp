/*
 * Tests the DesktopApplicationBus, which turns org.freedesktop.Application Open calls into
 * linkReceived signals, or activationRequested when no readable link arrives. The data-driven test
 * needs no bus: it finds the DesktopApplicationAdaptor that the bus object owns as a child and
 * calls Open on it directly. The second test publishes the object on the real session bus, when
 * there is one, and sends Open as a D-Bus message. In both, a call carrying more URIs than
 * maxLinksPerCall yields only that many signals.
 */
#include "Platform/DesktopApplicationBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QSignalSpy>
#include <QTest>

// The desktop's org.freedesktop.Application calls become the same link and activation signals as
// the local socket's handoff.
class tst_DesktopApplicationBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A string that is not a link and an empty string count as no link at all, so that row
    // activates once, like an empty list does; 100 URIs stop at maxLinksPerCall signals.
    void openEmitsBoundedLinks_data()
    {
        QTest::addColumn<QStringList>("uris");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("activations");
        QTest::newRow("sign-in callback") << QStringList{QStringLiteral("orvella://auth/callback?token=t&refreshToken=r")}
                                          << 1 << 0;
        QTest::newRow("unreadable only") << QStringList{QStringLiteral("not a link"), QString()} << 0 << 1;
        QTest::newRow("none") << QStringList{} << 0 << 1;
        QStringList many;
        for (int i = 0; i < 100; ++i)
            many.append(QStringLiteral("orvella://open/users/ada/commands/%1").arg(i));
        QTest::newRow("many") << many << DesktopApplicationBus::maxLinksPerCall << 0;
    }

    void openEmitsBoundedLinks()
    {
        QFETCH(QStringList, uris);
        QFETCH(int, links);
        QFETCH(int, activations);
        DesktopApplicationBus bus;
        QSignalSpy received(&bus, &DesktopApplicationBus::linkReceived);
        QSignalSpy activated(&bus, &DesktopApplicationBus::activationRequested);
        // Calling Open on the adaptor runs the same handler that D-Bus would, without needing a
        // session bus.
        auto *adaptor = bus.findChild<DesktopApplicationAdaptor *>();
        QVERIFY(adaptor);
        adaptor->Open(uris, {});
        QCOMPARE(received.size(), links);
        QCOMPARE(activated.size(), activations);
        // Even in the capped row, the first signal carries the first URI unchanged.
        if (links > 0)
            QCOMPARE(received.first().first().toUrl(), QUrl(uris.first()));
    }

    // Over a real session bus when the test has one: the interface answers under its object path.
    void openOverTheSessionBus()
    {
        QDBusConnection connection = QDBusConnection::sessionBus();
        if (!connection.isConnected())
            QSKIP("no session bus");
        DesktopApplicationBus bus;
        QVERIFY(bus.publish(connection));
        QSignalSpy received(&bus, &DesktopApplicationBus::linkReceived);
        // baseService() is this connection's own unique name, so the call loops back to the object
        // published in this process; asyncCall leaves the reply to the event loop that
        // QTRY_COMPARE turns.
        QDBusMessage call = QDBusMessage::createMethodCall(connection.baseService(),
                                                           QString::fromLatin1(DesktopApplicationBus::objectPath),
                                                           QStringLiteral("org.freedesktop.Application"),
                                                           QStringLiteral("Open"));
        call << QStringList{QStringLiteral("orvella://open/plans")} << QVariantMap();
        connection.asyncCall(call);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toUrl(), QUrl(QStringLiteral("orvella://open/plans")));
        // The process-wide session connection outlives this test, so the path is unregistered here
        // rather than left registered on it.
        connection.unregisterObject(QString::fromLatin1(DesktopApplicationBus::objectPath));
    }
};

QTEST_GUILESS_MAIN(tst_DesktopApplicationBus)
#include "tst_DesktopApplicationBus.moc"
