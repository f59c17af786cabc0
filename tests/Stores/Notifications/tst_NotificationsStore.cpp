#include "Stores/Notifications/NotificationsStore.h"

#include "Core/TransportError.h"

#include "LogCapture.h"
#include "ShellFixture.h"

#include <QSignalSpy>
#include <QTest>

class tst_NotificationsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markAllRead_data()
    {
        QTest::addColumn<bool>("serviceAccepts");
        QTest::addColumn<qint64>("badgeAfter");
        QTest::newRow("accepted") << true << qint64(0);
        QTest::newRow("refused: the badge comes back") << false << qint64(6);
    }
    void markAllRead()
    {
        QFETCH(bool, serviceAccepts);
        QFETCH(qint64, badgeAfter);
        ShellFixture shell(true);
        shell.client.answer = [serviceAccepts](const OrvellaAPI::OperationRequest &request) -> QJsonObject {
            if (request.name == QLatin1String("MarkAllNotificationsAsRead") && !serviceAccepts)
                throw TransportError(QNetworkReply::ConnectionRefusedError, QStringLiteral("refused"));
            return QJsonObject{{QStringLiteral("markAllNotificationsAsRead"), true}};
        };
        AccountStatusController &status = shell.model->accountStatus();
        status.setUnreadNotificationCount(6);
        NotificationsStore store(shell.client, 1, &status);
        QSignalSpy errors(&store, &NotificationsStore::mutationErrorChanged);
        LogCapture logs;

        auto task = TestSupport::startTask(store.markAllRead());
        // The badge clears before the service answers.
        QCOMPARE(shell.model->sidebarBadges().unreadNotifications, 0);
        QCOMPARE(shell.client.names().last(), QStringLiteral("MarkAllNotificationsAsRead"));
        shell.client.releaseAll();
        QTRY_VERIFY(task->finished);
        QVERIFY(!task->error);

        QCOMPARE(shell.model->sidebarBadges().unreadNotifications, badgeAfter);
        QCOMPARE(store.mutationError().has_value(), !serviceAccepts);
        QCOMPARE(errors.count(), serviceAccepts ? 0 : 1);
        const QStringList lines = logs.messages(QStringLiteral("NotificationsStore"));
        QCOMPARE(lines.size(), serviceAccepts ? 0 : 1);
        if (!serviceAccepts)
            QVERIFY(lines.first().startsWith(QLatin1String("Marking all notifications read failed: ")));
    }

    void droppedStoreStaysSilent()
    {
        ShellFixture shell(true);
        AccountStatusController &status = shell.model->accountStatus();
        status.setUnreadNotificationCount(3);
        auto store = std::make_unique<NotificationsStore>(shell.client, 1, &status);
        LogCapture logs;
        auto task = TestSupport::startTask(store->markAllRead());
        // The account changed while the request ran: its answer must not touch the new badge.
        store.reset();
        shell.client.answer = [](const OrvellaAPI::OperationRequest &) -> QJsonObject {
            throw TransportError(QNetworkReply::ConnectionRefusedError, QStringLiteral("refused"));
        };
        shell.client.releaseAll();
        QTRY_VERIFY(task->finished);
        QCOMPARE(shell.model->sidebarBadges().unreadNotifications, 0);
        QVERIFY(logs.messages(QStringLiteral("NotificationsStore")).isEmpty());
    }
};

QTEST_MAIN(tst_NotificationsStore)
#include "tst_NotificationsStore.moc"
