/*
 * Tests SecurityLogTableModel on its own. Each test gets a new model watched by a
 * QAbstractItemModelTester, and the helpers build entries that differ only in id. The first test
 * checks when setEntries appends rows and when it resets the model. The second checks what each
 * column returns for display, tooltip, accessibility and custom roles.
 */
#include "Screens/SecurityLog/SecurityLogTableModel.h"

#include "UI/Formatters.h"
#include "UI/TableCells.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every field is fixed except id, so lists differ only in their ids.
AuditLogEntry entry(qint64 id)
{
    AuditLogEntry entry;
    entry.id = id;
    entry.action = QStringLiteral("user.login");
    entry.actionType = QStringLiteral("auth");
    entry.ipAddress = QStringLiteral("203.0.113.7");
    entry.status = QStringLiteral("success");
    entry.createdAt = QStringLiteral("2026-11-16T09:30:00Z");
    return entry;
}

// Both ends are included: entries(1, 3) gives ids 1, 2 and 3.
std::vector<AuditLogEntry> entries(qint64 first, qint64 last)
{
    std::vector<AuditLogEntry> list;
    for (qint64 id = first; id <= last; ++id)
        list.push_back(entry(id));
    return list;
}

} // namespace

class tst_SecurityLogTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_model = std::make_unique<SecurityLogTableModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
    }

    // A next page keeps the rows shown (and so the selection); another list replaces them.
    void nextPageIsAppended_data()
    {
        QTest::addColumn<qint64>("firstOfNext");
        QTest::addColumn<qint64>("lastOfNext");
        QTest::addColumn<bool>("appended");
        QTest::newRow("next page") << qint64(1) << qint64(5) << true;
        QTest::newRow("same rows") << qint64(1) << qint64(3) << false;
        QTest::newRow("other list") << qint64(2) << qint64(6) << false;
        QTest::newRow("fewer rows") << qint64(1) << qint64(2) << false;
    }
    void nextPageIsAppended()
    {
        QFETCH(qint64, firstOfNext);
        QFETCH(qint64, lastOfNext);
        QFETCH(bool, appended);
        m_model->setEntries(entries(1, 3));
        QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserts(m_model.get(), &QAbstractItemModel::rowsInserted);
        m_model->setEntries(entries(firstOfNext, lastOfNext));
        QCOMPARE(resets.size(), appended ? 0 : 1);
        QCOMPARE(inserts.size(), appended ? 1 : 0);
        if (appended)
            QCOMPARE(inserts.first().at(1).toInt(), 3);
        QCOMPARE(m_model->rowCount(), int(lastOfNext - firstOfNext + 1));
        QCOMPARE(m_model->entryAt(0).id, firstOfNext);
        // rowOfId finds the last id on the last row, and an id not in the list gives -1.
        QCOMPARE(m_model->rowOfId(lastOfNext), m_model->rowCount() - 1);
        QCOMPARE(m_model->rowOfId(99), -1);
    }

    void cellsShowTheEvent()
    {
        AuditLogEntry shown = entry(7);
        // An empty IP address must show the em dash as a MonoTextCell.
        shown.ipAddress.clear();
        shown.createdAt = QStringLiteral("yesterday");
        shown.country = QStringLiteral("DE");
        shown.city = QStringLiteral("Berlin");
        shown.userAgent = QStringLiteral("<b>agent</b>");
        m_model->setEntries({shown});
        // Reads row 0 of the given column in the given role.
        const auto at = [this](SecurityLogTableModel::Column column, int role) {
            return m_model->index(0, column).data(role);
        };
        QCOMPARE(m_model->headerData(SecurityLogTableModel::IpAddress, Qt::Horizontal).toString(), "IP Address");
        QCOMPARE(at(SecurityLogTableModel::Time, Qt::DisplayRole).toString(), "yesterday");
        // The Time column has no TableCellRole value, only its display text, which is the raw
        // createdAt.
        QVERIFY(!at(SecurityLogTableModel::Time, TableCells::TableCellRole).isValid());
        const auto ip = at(SecurityLogTableModel::IpAddress, TableCells::TableCellRole).value<TableCellValue>();
        QCOMPARE(std::get<MonoTextCell>(ip).text, QStringLiteral("\u2014"));
        // Location joins the country's flag, the city and the country code.
        QCOMPARE(at(SecurityLogTableModel::Location, Qt::DisplayRole).toString(),
                 countryFlagEmoji("DE") + " Berlin, DE");
        // The device tooltip shows the user agent with its HTML escaped, not rendered.
        QCOMPARE(at(SecurityLogTableModel::Device, Qt::ToolTipRole).toString(), "&lt;b&gt;agent&lt;/b&gt;");
        QCOMPARE(at(SecurityLogTableModel::Status, Qt::AccessibleTextRole).toString(), shown.statusText());
        QCOMPARE(at(SecurityLogTableModel::Action, SecurityLogTableModel::SymbolRole).toString(), shown.symbolName());
        // EntryIdRole gives the entry's id from any column, Method included.
        QCOMPARE(at(SecurityLogTableModel::Method, SecurityLogTableModel::EntryIdRole).toLongLong(), 7);
    }

private:
    std::unique_ptr<SecurityLogTableModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

QTEST_MAIN(tst_SecurityLogTableModel)
#include "tst_SecurityLogTableModel.moc"
