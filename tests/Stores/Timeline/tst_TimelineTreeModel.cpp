#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineTreeModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace TimelineTestEvents;

class TimelineTreeModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnsAndTheirItemsFormTwoLevels()
    {
        TimelineTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        TimelineTurn turn;
        turn.id = QStringLiteral("turn-a");
        turn.number = 1;
        turn.prompt = makeEvent(QStringLiteral("event-1"), AgentEventKind::UserPrompt, 60);
        turn.prompt->prompt = QStringLiteral("<b>Fix</b> the build");
        TimelineEvent request = makeEvent(QStringLiteral("event-2"), AgentEventKind::ApiRequest, 61);
        request.inputTokens = 4500;
        turn.items = {TimelineItem::event(request)};
        TimelineTurn setup;
        setup.id = QStringLiteral("setup");

        model.setTurns({{setup, {}, false}, {turn, turn.items, true}});
        model.setTimeSettings(origin(), true);

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        const QModelIndex turnIndex = model.index(1, 0);
        QCOMPARE(model.rowCount(turnIndex), 1);
        QCOMPARE(model.rowCount(model.index(1, 2)), 0);

        const QModelIndex item = model.indexOfId(QStringLiteral("event-2"));
        QCOMPARE(item.parent(), turnIndex);
        QCOMPARE(item.data(TimelineTreeModel::RowIdRole).toString(), QStringLiteral("event-2"));
        QCOMPARE(item.data().toString(), QStringLiteral("+1m 1s"));
        QCOMPARE(item.siblingAtColumn(TimelineTreeModel::Tokens).data().toString(), QStringLiteral("4.5K"));
        QCOMPARE(item.siblingAtColumn(TimelineTreeModel::Event).data(TimelineTreeModel::IndentRole).toInt(), 12);
        QCOMPARE(turnIndex.siblingAtColumn(TimelineTreeModel::Event).data().toString(), QStringLiteral("#1"));
        QCOMPARE(turnIndex.siblingAtColumn(TimelineTreeModel::Summary).data(TimelineTreeModel::PlainToolTipRole).toString(),
                 QStringLiteral("<b>Fix</b> the build"));
        // The tooltip Qt shows is escaped, so the prompt's markup is drawn as written.
        QVERIFY(turnIndex.siblingAtColumn(TimelineTreeModel::Summary).data(Qt::ToolTipRole).toString().contains(
            QStringLiteral("&lt;b&gt;Fix&lt;/b&gt;")));
        QVERIFY(!model.indexOfId(QStringLiteral("event-404")).isValid());

        model.setTimeSettings(origin(), false);
        QVERIFY(!item.data().toString().startsWith(QLatin1Char('+')));
        model.setTurns({});
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TimelineTreeModelTest)
#include "tst_TimelineTreeModel.moc"
