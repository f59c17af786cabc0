/*
 * Tests DownloadsTableModel with a clock supplied as a lambda over the fixture's m_now, so a test
 * can move time after setting rows and see cell text and tone change on the next read. init builds
 * a fresh model for each test and attaches a QAbstractItemModelTester that reports broken model
 * contracts as test failures. textAndTone is table-driven over status, version, age and column.
 * downloadingRowSaysSo covers the download column, alignment, dataChanged emission and rowOf
 * lookups.
 */
#include "Screens/Downloads/DownloadsTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

using Column = DownloadsTableModel::Column;
using Status = DownloadListItem::Status;

// Fixed request time that every row's age is measured from; init starts the clock sixty seconds
// after it.
const QDateTime requested = QDateTime::fromSecsSinceEpoch(2'000'000'000, Qt::UTC);

// Builds a row with only id, status, request time and version set; every other field keeps its
// default.
DownloadListItem exportRow(qint64 id, Status status, QString version = {})
{
    DownloadListItem row;
    row.id = id;
    row.status = status;
    row.requestedAt = requested;
    row.version = std::move(version);
    return row;
}

} // namespace

class tst_DownloadsTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_now = requested.addSecs(60);
        // The lambda captures this, so the model reads m_now on each call and tests can move time
        // by assigning m_now alone.
        m_model = std::make_unique<DownloadsTableModel>([this] { return m_now; });
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    void cleanup()
    {
        // The tester holds a raw pointer to the model, so it is released before the model it
        // watches.
        m_tester.reset();
        m_model.reset();
    }

    // Tones: 0 primary, 1 secondary, 2 tertiary; read against the clock at each read.
    void textAndTone_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<Column>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        QTest::newRow("ready size") << Status::success << "" << qint64(60) << Column::size << "0 KB" << 0;
        QTest::newRow("failed size") << Status::failed << "" << qint64(60) << Column::size << "—" << 2;
        QTest::newRow("failed expiry") << Status::failed << "" << qint64(60) << Column::expires << "—" << 2;
        // 604800 seconds is seven days after the request; the expected text is empty, so only tone
        // and id are checked for this row.
        QTest::newRow("expired expiry") << Status::success << "" << qint64(604800) << Column::expires << "" << 1;
        QTest::newRow("no version") << Status::success << "" << qint64(60) << Column::version << "—" << 2;
        QTest::newRow("version") << Status::success << "2.4.1" << qint64(60) << Column::version << "2.4.1" << 1;
        QTest::newRow("range") << Status::success << "" << qint64(60) << Column::range << "" << 0;
    }
    void textAndTone()
    {
        QFETCH(Status, status);
        QFETCH(QString, version);
        QFETCH(qint64, age);
        QFETCH(Column, column);
        QFETCH(QString, text);
        QFETCH(int, tone);
        m_model->setRows({exportRow(4, status, version)});
        // The clock moves after setRows, so the tone shows the model reading the time at data()
        // and not at insertion.
        m_now = requested.addSecs(age);
        const QModelIndex index = m_model->index(0, int(column));
        // An empty expected text means the row checks only tone and export id.
        if (!text.isEmpty())
            QCOMPARE(index.data().toString(), text);
        QCOMPARE(index.data(DownloadsTableModel::ToneRole).toInt(), tone);
        // Every cell carries its row's export id, here the 4 passed to exportRow, whatever the
        // column.
        QCOMPARE(index.data(DownloadsTableModel::ExportIdRole).toLongLong(), 4);
    }

    void downloadingRowSaysSo()
    {
        m_model->setRows({exportRow(1, Status::success), exportRow(2, Status::success)});
        QCOMPARE(m_model->headerData(int(Column::download), Qt::Horizontal).toString(), "Download");
        QCOMPARE(m_model->index(1, int(Column::size)).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
        // Marking id 2 emits exactly one dataChanged; the repeat below with the same set leaves
        // the count at 1, so an unchanged set emits nothing.
        m_model->setDownloadingIds({2});
        QCOMPARE(changes.size(), 1);
        // A row not in the downloading set has no value at all in the download column, not an
        // empty string.
        QVERIFY(m_model->index(0, int(Column::download)).data().isNull());
        QCOMPARE(m_model->index(1, int(Column::download)).data().toString(), "Downloading…");
        m_model->setDownloadingIds({2});
        QCOMPARE(changes.size(), 1);
        QCOMPARE(m_model->rowOf(2), 1);
        // An id held by no row gives nullopt instead of a row number.
        QCOMPARE(m_model->rowOf(3), std::nullopt);
    }

private:
    QDateTime m_now;
    std::unique_ptr<DownloadsTableModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

QTEST_MAIN(tst_DownloadsTableModel)
#include "tst_DownloadsTableModel.moc"
